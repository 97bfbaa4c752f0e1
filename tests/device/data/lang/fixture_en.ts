<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name>tst_LanguageSettings</name>
    <message>
        <source>Hello</source>
        <translation>Hello from the English file</translation>
    </message>
</context>
</TS>
