<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few entries for the record library's tests: enough to see that names and
     enumeration texts are looked up under their class and comment. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Zk::VqrTestElementDetails</name>
    <message>
        <source>REM Test</source>
        <translation>REM-Prüfung</translation>
    </message>
    <message>
        <source>Earth Bond</source>
        <translation>Schutzleiterwiderstand</translation>
    </message>
    <message>
        <source>Continuous Power Test</source>
        <translation>Dauerleistungsprüfung</translation>
    </message>
</context>
<context>
    <name>Zk::StatusString</name>
    <message>
        <source>Pass</source>
        <comment>The result is a pass</comment>
        <translation>Bestanden</translation>
    </message>
</context>
<context>
    <name>Zk::PatientConnectionTypeString</name>
    <message>
        <source>Type BF</source>
        <comment>A longer string for type BF type patient connections</comment>
        <translation>Typ BF</translation>
    </message>
</context>
<context>
    <name>Zk::TestModeString</name>
    <message>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Zk::InstrumentTypeString</name>
    <message>
        <source>Zelvo VXD-218</source>
        <comment>Name for the Zelvo tester</comment>
        <translation>Zelvo VXD-218 (de)</translation>
    </message>
</context>
</TS>
