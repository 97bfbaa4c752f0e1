<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_GB">
<context>
    <name>FindDevicesScreen</name>
    <message>
        <location filename="../screens/data/FindDevicesScreen.cpp" line="+13"/>
        <source>Searching for devices...</source>
        <comment>Title shown when searching for bluetooth devices</comment>
        <translation>Szukanie urządzeń...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search complete</source>
        <comment>Title shown when search is complete</comment>
        <translation>Szukanie zakończone</translation>
    </message>
</context>
<context>
    <name>GraphTableAndPlotFrame</name>
    <message>
        <location filename="../screens/power/GraphTableAndPlotFrame.cpp" line="+53"/>
        <source>Ohms</source>
        <comment>Table header: load column</comment>
        <translation>Omy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W
rms</source>
        <comment>Table header: RMS power column</comment>
        <translation>W
sk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mA
rms</source>
        <comment>Table header: RMS current column</comment>
        <translation>mA
sk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
rms</source>
        <comment>Table header: RMS voltage column</comment>
        <translation>V
sk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
Peak</source>
        <comment>Table header: peak voltage column</comment>
        <translation>V
szcz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
P to P</source>
        <comment>Table header: peak-to-peak voltage column</comment>
        <translation>V
p-p</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CF</source>
        <comment>Table header: crest factor column</comment>
        <translation>WS</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ohms</source>
        <comment>Plot axis title: load</comment>
        <translation>Omy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Power</source>
        <comment>Plot curve of the measured points</comment>
        <translation>Moc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Limit</source>
        <comment>Plot curve</comment>
        <translation>Górny limit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower Limit</source>
        <comment>Plot curve</comment>
        <translation>Dolny limit</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>SHOW
DATA</source>
        <comment>Soft key: show the table of the points</comment>
        <translation>DANE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
GRAPH</source>
        <comment>Soft key: show the plot of the points</comment>
        <translation>WYKRES</translation>
    </message>
</context>
<context>
    <name>HFLeakageTestDetails</name>
    <message>
        <location filename="../device/HFLeakageTestDetails.cpp" line="+18"/>
        <source>MEASUREMENT OF OUTPUT POWER BI-POLAR OUTPUT</source>
        <translation>POMIAR MOCY WYJŚCIOWEJ WYJŚCIA BIPOLARNEGO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF OUTPUT POWER MONO-POLAR OUTPUT</source>
        <translation>POMIAR MOCY WYJŚCIOWEJ WYJŚCIA MONOPOLARNEGO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT FROM A BIPOLAR ELECTRODE</source>
        <translation>POMIAR PRĄDU UPŁYWU W.CZ. Z ELEKTRODY BIPOLARNEJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE ISOLATED FROM EARTH AT HIGH FREQUENCY</source>
        <translation>POMIAR PRĄDU UPŁYWU W.CZ. PRZY ELEKTRODZIE NEUTRALNEJ IZOLOWANEJ OD ZIEMI PRZY WIELKIEJ CZĘSTOTLIWOŚCI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD FROM ACTIVE ELECTRODE TO EARTH</source>
        <translation>POMIAR PRĄDU UPŁYWU W.CZ. PRZY ELEKTRODZIE NEUTRALNEJ ODNIESIONEJ DO ZIEMI I OBCIĄŻENIU OD ELEKTRODY CZYNNEJ DO ZIEMI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD BETWEEN ELECTRODES</source>
        <translation>POMIAR PRĄDU UPŁYWU W.CZ. PRZY ELEKTRODZIE NEUTRALNEJ ODNIESIONEJ DO ZIEMI I OBCIĄŻENIU MIĘDZY ELEKTRODAMI</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>USER SET LOAD RESISTANCE</source>
        <translation>REZYSTANCJA OBCIĄŻENIA WG UŻYTKOWNIKA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EARTH ISOLATED ESU</source>
        <translation>APARAT ESU IZOLOWANY OD ZIEMI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EARTH REFERENCED ESU</source>
        <translation>APARAT ESU ODNIESIONY DO ZIEMI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BI-POLAR ELECTRODE</source>
        <translation>ELEKTRODA BIPOLARNA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BIPOLAR ELECTRODE</source>
        <translation>ELEKTRODA BIPOLARNA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MONO-POLAR ELECTRODE</source>
        <translation>ELEKTRODA MONOPOLARNA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BIPOLAR</source>
        <translation>BIPOLARNY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MONOPOLAR</source>
        <translation>MONOPOLARNY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CUT</source>
        <translation>CIĘCIE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COAG</source>
        <translation>KOAG.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BOTH ELECTRODES</source>
        <translation>OBIE ELEKTRODY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACTIVE AND NEUTRAL ELECTRODE</source>
        <translation>ELEKTRODA CZYNNA I NEUTRALNA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIRST ELECTRODE</source>
        <translation>PIERWSZA ELEKTRODA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ELECTRODE</source>
        <translation>DRUGA ELEKTRODA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACTIVE ELECTRODE</source>
        <translation>ELEKTRODA CZYNNA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEUTRAL ELECTRODE</source>
        <translation>ELEKTRODA NEUTRALNA</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>TEST CODE %1</source>
        <translation>KOD TESTU %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IEC 601-2-2 part 1 FIGURE %1</source>
        <translation>IEC 601-2-2 część 1 RYSUNEK %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <location filename="../ui/framework/MessageWidget.ui" line="+17"/>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
</context>
<context>
    <name>ResultStatusLine</name>
    <message>
        <location filename="../screens/tests/ResultStatusLine.cpp" line="+9"/>
        <source>Pass</source>
        <comment>Verdict of a test</comment>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail</source>
        <comment>Verdict of a test</comment>
        <translation>Niezaliczony</translation>
    </message>
</context>
<context>
    <name>RunningTestScreen</name>
    <message>
        <location filename="../screens/tests/RunningTestScreen.cpp" line="+23"/>
        <source>OK</source>
        <comment>Message key</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Power Test Settings</source>
        <comment>Title of the circuit diagram viewer</comment>
        <translation>Ustawienia testu mocy</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+27"/>
        <source>Test Stopped</source>
        <comment>Message: the operator stopped the test</comment>
        <translation>Test zatrzymany</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Test Complete</source>
        <comment>Message: the test time has run out</comment>
        <translation>Test zakończony</translation>
    </message>
</context>
<context>
    <name>ScreenAbortFailMenu</name>
    <message>
        <location filename="../screens/auto/ScreenAbortFailMenu.cpp" line="+22"/>
        <source>Abort Fail Menu</source>
        <comment>Title for the Abort Fail Menu</comment>
        <translation>Test przerwany/niezaliczony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Test</source>
        <comment>Menu item</comment>
        <translation>Powtórz test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart Test Sequence</source>
        <comment>Menu item</comment>
        <translation>Powtórz sekwencję</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Test</source>
        <comment>Menu item</comment>
        <translation>Kolejny test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End Test Sequence (Save Results)</source>
        <comment>Menu item</comment>
        <translation>Zakończ sekwencję (zapisz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort Test Sequence (Don&apos;t Save)</source>
        <comment>Menu item</comment>
        <translation>Przerwij sekwencję (nie zapisuj)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RESTART
TEST</source>
        <comment>Shortcut key for the &apos;Restart Test&apos; menu item</comment>
        <translation>POWTÓRZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEXT
TEST</source>
        <comment>Shortcut key for the &apos;Next Test&apos; menu item</comment>
        <translation>KOLEJNY
TEST</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ABORT
SEQ</source>
        <comment>Shortcut key for the &apos;Abort Sequence&apos; menu item</comment>
        <translation>PRZERW.
SEKW.</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeAssetId</name>
    <message>
        <location filename="../screens/auto/ScreenAutoModeAssetId.ui" line="+9"/>
        <source>Auto Mode</source>
        <translation>Tryb automatyczny</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asset ID:</source>
        <translation>ID urządzenia:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Test Sequence:</source>
        <translation>Sekwencja testów:</translation>
    </message>
    <message>
        <location filename="../screens/auto/ScreenAutoModeAssetId.cpp" line="+84"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sequence Too Long</source>
        <comment>Title of the screen shown when a sequence is too long to be run</comment>
        <translation>Sekwencja testów za długa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results of this sequence would be too large to store. Edit the sequence to remove some steps.</source>
        <comment>Shown when the chosen sequence is too long to be run</comment>
        <translation>Wyniki testów tej sekwencji byłyby zbyt duże, aby je zapisać. Edytuj sekwencję i usuń kilka testów.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Failed to open Test Sequence</source>
        <translation>Nie można otworzyć sekwencji testów</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Invalid Test Sequence</source>
        <translation>Nieprawidłowa sekwencja testów</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to save Test Results</source>
        <translation>Nie można zapisać wyników testów</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeContPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenAutoModeContPowerTestRunning.cpp" line="+60"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Test prądu ciągłego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Test mocy ciągłej</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External Load Current Test</source>
        <comment>Screen title</comment>
        <translation>Test prądu z obciążeniem zewnętrznym</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Load Power Test</source>
        <comment>Screen title</comment>
        <translation>Test mocy z obciążeniem zewnętrznym</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeHFLeakageTestRunning</name>
    <message>
        <location filename="../screens/tests/ScreenAutoModeHFLeakageTestRunning.cpp" line="+28"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SCHEMAT</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeRunRemTest</name>
    <message>
        <location filename="../screens/tests/ScreenAutoModeRunRemTest.cpp" line="+22"/>
        <source>Auto Mode REM Test</source>
        <comment>Screen title</comment>
        <translation>Test REM – tryb auto</translation>
    </message>
</context>
<context>
    <name>ScreenAutoRemTestSettings</name>
    <message>
        <location filename="../screens/tests/ScreenAutoRemTestSettings.ui" line="+35"/>
        <source>REM Test Settings</source>
        <translation>Ustawienia testu REM</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>SET UP LIMIT</source>
        <translation>GÓRNY LIMIT</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SET DOWN LIMIT</source>
        <translation>DOLNY LIMIT</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenAutoRemTestSettings.cpp" line="+12"/>
        <source>UPDATE</source>
        <comment>Soft key: keep the limits in the sequence step</comment>
        <translation>ZAPISZ</translation>
    </message>
</context>
<context>
    <name>ScreenBase</name>
    <message>
        <location filename="../ui/framework/ScreenBase.ui" line="+32"/>
        <source>Screen Base</source>
        <translation>Ekran bazowy</translation>
    </message>
    <message>
        <location line="+138"/>
        <location filename="../ui/framework/ScreenBase.cpp" line="+129"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location line="+42"/>
        <location filename="../ui/framework/ScreenBase.cpp" line="+3"/>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <location line="+42"/>
        <location filename="../ui/framework/ScreenBase.cpp" line="+3"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../ui/framework/ScreenBase.cpp" line="+3"/>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavourites.cpp" line="+15"/>
        <source>SEARCH</source>
        <comment>Text for SEARCH softkey</comment>
        <translation>SZUKAJ</translation>
    </message>
</context>
<context>
    <name>ScreenBluetoothFavourites</name>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavourites.ui" line="+9"/>
        <source>BT Favourites</source>
        <translation>Ulubione BT</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Computer:</source>
        <translation>Komputer:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bar Code:</source>
        <translation>Kod kreskowy:</translation>
    </message>
</context>
<context>
    <name>ScreenBluetoothFavouritesPrivate</name>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavouritesPrivate.cpp" line="+11"/>
        <source>Select Computer</source>
        <comment>Title shown when choosing the bluetooth computer</comment>
        <translation>Wybierz komputer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Bar Code Scanner</source>
        <comment>Title shown when choosing the bar code scanner</comment>
        <translation>Wybierz czytnik kodów</translation>
    </message>
</context>
<context>
    <name>ScreenComboMenu</name>
    <message>
        <location filename="../ui/framework/ScreenComboMenu.cpp" line="+11"/>
        <source>SELECT</source>
        <comment>Generic combo box select button text</comment>
        <translation>WYBIERZ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 (Empty)</source>
        <comment>Title when the combo box has no items. %1 in the former title</comment>
        <translation>%1 (brak pozycji)</translation>
    </message>
</context>
<context>
    <name>ScreenContPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenContPowerTestRunning.ui" line="+26"/>
        <source>CONTINUOUS POWER TEST</source>
        <translation>TEST MOCY CIĄGŁEJ</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Load</source>
        <translation>Obciąż.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ohms</source>
        <translation>oma</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Power</source>
        <translation>Moc sk.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Current</source>
        <translation>Prąd sk.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Voltage</source>
        <translation>Napięcie sk.</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+48"/>
        <location line="+48"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Peak Voltage</source>
        <translation>U szczytowe</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Peak to Peak</source>
        <translation>Napięcie p-p</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Crest Factor</source>
        <translation>Wsp. szczytu</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenContPowerTestRunning.cpp" line="+23"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SCHEMAT</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Test prądu ciągłego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Test mocy ciągłej</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Zbyt duży prąd</translation>
    </message>
</context>
<context>
    <name>ScreenDataMenu</name>
    <message>
        <location filename="../screens/data/ScreenDataMenu.cpp" line="+25"/>
        <source>Data</source>
        <comment>Title for the Data menu</comment>
        <translation>Dane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Data</source>
        <comment>Menu item</comment>
        <translation>Przeglądanie danych</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transfer Data</source>
        <comment>Menu item</comment>
        <translation>Transfer danych</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BT Favourites</source>
        <comment>Menu item</comment>
        <translation>Ulubione BT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VIEW</source>
        <comment>Shortcut key for &apos;View Data&apos; menu item</comment>
        <translation>POKAŻ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TRANSFER</source>
        <comment>Shortcut key for &apos;Transfer Data&apos; menu item</comment>
        <translation>TRANSFER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BT</source>
        <comment>Shortcut key for &apos;BT Favourites&apos; menu item</comment>
        <translation>BT</translation>
    </message>
</context>
<context>
    <name>ScreenDataTransfer</name>
    <message>
        <location filename="../screens/data/ScreenDataTransfer.ui" line="+32"/>
        <source>Data Transfer</source>
        <translation>Transfer danych</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Number of Assets:</source>
        <translation>Liczba urządzeń:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>USB - PC</source>
        <translation>USB - PC</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Operation:</source>
        <translation>Operacja:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Export - VQR</source>
        <translation>Eksport - VQR</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenDataTransfer.cpp" line="+103"/>
        <source>OPERATION</source>
        <extracomment>Shortcut key for choosing the transfer operation</extracomment>
        <translation>OPERACJA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PORT</source>
        <extracomment>Shortcut key for choosing the drive of the transfer</extracomment>
        <translation>PORT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>START</source>
        <extracomment>Shortcut key for starting the transfer</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Error opening USB Memory Drive</source>
        <translation>Błąd otwierania pamięci USB</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+156"/>
        <source>Error opening Internal Drive</source>
        <translation>Błąd otwierania dysku wewnętrznego</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+74"/>
        <source>Error opening External Drive</source>
        <translation>Błąd otwierania dysku zewnętrznego</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+2"/>
        <source>Import Data</source>
        <translation>Import danych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attach the unit to a PC via a USB cable and copy the data file to the removable drive that appears.  
 Then press Ok</source>
        <translation>Podłącz urządzenie do komputera kablem USB i skopiuj plik danych na wyświetlony dysk wymienny.  
 Następnie naciśnij OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error copying files</source>
        <translation>Błąd kopiowania plików</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Transfer Ready</source>
        <translation>Transfer gotowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequences ready for copying.
Attach the unit to a Pc via a USB cable and copy the sequences file from the removable drive that appears.</source>
        <translation>Sekwencje gotowe do skopiowania.
Podłącz urządzenie do komputera kablem USB i skopiuj plik sekwencji z wyświetlonego dysku wymiennego.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Results ready for copying.
Attach the unit to a Pc via a USB cable and copy the results file from the removable drive that appears.</source>
        <translation>Wyniki gotowe do skopiowania.
Podłącz urządzenie do komputera kablem USB i skopiuj plik wyników z wyświetlonego dysku wymiennego.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Transfer Complete</source>
        <translation>Transfer zakończony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sequences have been successfully copied to the USB memory device</source>
        <translation>Sekwencje zostały skopiowane do pamięci USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results have been successfully copied to the USB memory device</source>
        <translation>Wyniki zostały skopiowane do pamięci USB</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Transfer Failed</source>
        <extracomment>Title of the screen shown when an export wrote none of its records and left no file</extracomment>
        <translation>Transfer nieudany</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the sequences could be exported</source>
        <comment>Every stored sequence was left out of the export</comment>
        <translation>Nie można wyeksportować żadnej z sekwencji testów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the chosen results could be read</source>
        <comment>Every result chosen for the export was left out of it</comment>
        <translation>Nie można odczytać żadnego z wybranych wyników testów</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No file was written.</source>
        <extracomment>After an export that wrote none of its records: no file of it is on the drive</extracomment>
        <translation>Nie zapisano żadnego pliku.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer Incomplete</source>
        <extracomment>Title of the screen shown when an export left out records it could not read or export</extracomment>
        <translation>Transfer niekompletny</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 results could not be read and are not in the file</source>
        <comment>%1 is how many results were left out of the export, %2 how many were chosen</comment>
        <translation>Nieczytelne wyniki pominięte w pliku: %1&#xa0;z&#xa0;%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The others are ready for copying from the removable drive.</source>
        <comment>After an export to the transfer drive that left out records; the drive is the one a PC sees over the USB cable</comment>
        <translation>Pozostałe są gotowe do skopiowania z dysku wymiennego.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The others were copied to the USB memory device.</source>
        <comment>After an export to a memory stick that left out records</comment>
        <translation>Pozostałe skopiowano do pamięci USB.</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>Error reading file</source>
        <translation>Błąd odczytu pliku</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Error importing graphs</source>
        <translation>Błąd importu wykresów</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2 sequences in the file were imported</source>
        <comment>%1 is how many sequences of a damaged or cut file were stored, %2 how many the file announces</comment>
        <translation>Sekwencje zaimportowane z pliku: %1&#xa0;z&#xa0;%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 results in the file were imported</source>
        <comment>%1 is how many results of a damaged or cut file were stored, %2 how many the file announces</comment>
        <translation>Wyniki zaimportowane z pliku: %1&#xa0;z&#xa0;%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The others were not imported.</source>
        <comment>After an import that stored only some records of a damaged or cut file</comment>
        <translation>Pozostałych nie zaimportowano.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results import completed.</source>
        <translation>Import wyników zakończony.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequences import completed.</source>
        <translation>Import sekwencji zakończony.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Graph import completed.</source>
        <translation>Import wykresu referencyjnego zakończony.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Graphs import completed.</source>
        <translation>Import wykresów referencyjnych zakończony.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Import Complete</source>
        <translation>Import zakończony</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>%1 of %2 sequences could not be exported and are not in the file</source>
        <comment>%1 is how many sequences were left out of the export, %2 how many there are</comment>
        <translation>Sekwencje niemożliwe do eksportu, pominięte w pliku: %1&#xa0;z&#xa0;%2</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ScreenDataTransferPrivate</name>
    <message>
        <location filename="../screens/data/ScreenDataTransferPrivate.cpp" line="+58"/>
        <source>USB Memory Stick</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>USB PC Connection</source>
        <translation>Połączenie USB PC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export CSV Full</source>
        <translation>Eksport CSV pełny</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export CSV Summary</source>
        <translation>Eksport CSV skrócony</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Test Sequences</source>
        <translation>Eksport sekwencji testów</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Results</source>
        <translation>Import wyników</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Ref Graph</source>
        <translation>Import wykresów ref.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Test Sequences</source>
        <translation>Import sekwencji testów</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export VQR</source>
        <translation>Eksport VQR</translation>
    </message>
</context>
<context>
    <name>ScreenGraphPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenGraphPowerTestRunning.ui" line="+68"/>
        <source>Test Load:</source>
        <translation>Obciąż.:</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenGraphPowerTestRunning.cpp" line="+37"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SCHEMAT</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Graph Current Test</source>
        <comment>Screen title</comment>
        <translation>Test prądu z wykresem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Power Test</source>
        <comment>Screen title</comment>
        <translation>Test mocy z wykresem</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Zbyt duży prąd</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Test Complete</source>
        <comment>Message: the sweep has reached its last point</comment>
        <translation>Test zakończony</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestRunning</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestRunning.ui" line="+67"/>
        <source>Load</source>
        <translation>Obciąż.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ohms</source>
        <translation>omów</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Leakage</source>
        <translation>Upływ</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+42"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Fail</source>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestRunning.cpp" line="+35"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SCHEMAT</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Zbyt duży prąd</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestSettingsPage1</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage1.ui" line="+26"/>
        <source>HF Leakage Test Settings</source>
        <translation>Ustawienia testu upływu HF</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ESA SETTINGS</source>
        <translation>USTAWIENIA ESA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>START DELAY</source>
        <translation>OPÓŹN. STARTU</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>TEST TIME</source>
        <translation>CZAS TESTU</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>ESU CONTROL</source>
        <translation>STEROWANIE ESU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>D/CYCLE</source>
        <translation>WYPEŁN.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ON TIME</source>
        <translation>CZAS WŁ.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OFF TIME</source>
        <translation>CZAS WYŁ.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>POWER</source>
        <translation>MOC</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage1.cpp" line="+29"/>
        <source>NEXT</source>
        <comment>Soft key: go on to the next settings page</comment>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestSettingsPage2</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage2.ui" line="+26"/>
        <source>HF Leakage Test Settings</source>
        <translation>Ustawienia testu upływu HF</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>SET
LOAD</source>
        <translation>USTAW
OBCIĄŻ.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>LEAKAGE
LIMIT</source>
        <translation>LIMIT
UPŁYWU</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage2.cpp" line="+48"/>
        <source>NEXT
CIRCUIT</source>
        <comment>Soft key: step to the next circuit</comment>
        <translation>KOLEJNY
UKŁAD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIAGRAM/
DETAIL</source>
        <comment>Soft key: switch between circuit diagram and details</comment>
        <translation>SCHEMAT/
SZCZEG.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+64"/>
        <source>RUN</source>
        <comment>Soft key: start the test</comment>
        <translation>START</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>UPDATE</source>
        <comment>Soft key: save the settings into the sequence step</comment>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+122"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+122"/>
        <source>OK</source>
        <comment>Message key</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Measurement system hardware failure - DAC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Awaria sprzętu układu pomiarowego - DAC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <comment>Message key</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Measurement system hardware failure - ADC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Awaria sprzętu układu pomiarowego - ADC</translation>
    </message>
</context>
<context>
    <name>ScreenInfo</name>
    <message>
        <location filename="../ui/framework/ScreenInfo.ui" line="+32"/>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <location filename="../ui/framework/ScreenInfo.cpp" line="+13"/>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <comment>Simple Ok button for a generic message</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>NO</source>
        <comment>Simple No response for generic message</comment>
        <translation>NIE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>YES</source>
        <comment>Simple Yes response for generic message</comment>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>ScreenKeyboard</name>
    <message>
        <location filename="../ui/widgets/ScreenKeyboard.ui" line="+32"/>
        <source>Insert Text</source>
        <translation>Wprowadź tekst</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>GREEN Button: OK</source>
        <translation>ZIELONY: OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>RED button: Cancel</source>
        <translation>CZERWONY: Anuluj</translation>
    </message>
    <message>
        <location filename="../ui/widgets/ScreenKeyboard.cpp" line="+10"/>
        <source>Insert</source>
        <comment>Key to insert a character</comment>
        <translation>Wstaw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Key that removes a character</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <comment>Key that toggles between upper and lower case keyboard</comment>
        <translation>Shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <comment>Key that toggles between alpabet and qwerty keyboards</comment>
        <translation>Klawiatura</translation>
    </message>
</context>
<context>
    <name>ScreenLanguage</name>
    <message>
        <location filename="../app/setup/ScreenLanguage.cpp" line="+49"/>
        <source>Language</source>
        <comment>Title of the language screen</comment>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Shortcut key that applies the highlighted language</comment>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>ScreenMainMenu</name>
    <message>
        <location filename="../app/ScreenMainMenu.cpp" line="+20"/>
        <source>Menu</source>
        <comment>Title for the main menu</comment>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Mode</source>
        <comment>Menu item</comment>
        <translation>Tryb automatyczny</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data</source>
        <comment>Menu item</comment>
        <translation>Dane</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AUTO</source>
        <comment>Shortcut key for the &apos;Auto Mode&apos; menu item</comment>
        <translation>AUTO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DATA</source>
        <comment>Shortcut key for the &apos;Data&apos; menu item</comment>
        <translation>DANE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SETUP</source>
        <comment>Shortcut key for the &apos;Setup&apos; menu item</comment>
        <translation>USTAW.</translation>
    </message>
</context>
<context>
    <name>ScreenMeasurementCal</name>
    <message>
        <location filename="../app/service/ScreenMeasurementCal.ui" line="+21"/>
        <source>Measurement Calibration</source>
        <translation>Kalibracja pomiarów</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Attach the unit to the PC via the USB device port and enter the password via a terminal program to continue.  </source>
        <translation>Podłącz urządzenie do komputera przez port USB urządzenia i wprowadź hasło w programie terminala, aby kontynuować.  </translation>
    </message>
</context>
<context>
    <name>ScreenMeasurementCalPrivate</name>
    <message>
        <location filename="../app/service/ScreenMeasurementCalPrivate.cpp" line="+39"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Nie można zresetować dysku wewnętrznego, uruchom urządzenie ponownie&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB Device Controller, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Nie można zainicjować kontrolera urządzenia USB, uruchom urządzenie ponownie&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB serial port, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Nie można zainicjować portu szeregowego USB, uruchom urządzenie ponownie&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ScreenMemoryUsage</name>
    <message>
        <location filename="../screens/store/ScreenMemoryUsage.ui" line="+8"/>
        <source>Memory Usage</source>
        <translation>Wykorzystanie pamięci</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Assets: </source>
        <translation>Liczba urządzeń: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of Test Sequences: </source>
        <translation>Liczba sekwencji testów: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of Reference Graphs</source>
        <translation>Liczba wykresów referencyjnych</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total Memory Used: </source>
        <translation>Całkowite użycie pamięci: </translation>
    </message>
    <message>
        <location filename="../screens/store/ScreenMemoryUsage.cpp" line="+29"/>
        <source>NEXT</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Memory Usage Warning</source>
        <comment>Title of the Memory Usage Warning screen</comment>
        <translation>Ostrzeżenie o pamięci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning - Memory Usage greater than %1%, data may not be saved correctly</source>
        <translation>Ostrzeżenie - użycie pamięci powyżej %1%, dane mogą nie zostać poprawnie zapisane</translation>
    </message>
</context>
<context>
    <name>ScreenMemoryUsagePrivate</name>
    <message>
        <location filename="../screens/store/ScreenMemoryUsagePrivate.cpp" line="+25"/>
        <source> %</source>
        <translation> %</translation>
    </message>
</context>
<context>
    <name>ScreenMenu</name>
    <message>
        <location filename="../ui/framework/ScreenMenu.ui" line="+32"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ScreenPowerTestMenu</name>
    <message>
        <location filename="../screens/power/ScreenPowerTestMenu.cpp" line="+24"/>
        <source>Choose Type of Power Test</source>
        <comment>Title for the Power Test select menu</comment>
        <translation>Wybierz rodzaj testu mocy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous</source>
        <comment>Menu item</comment>
        <translation>Ciągły</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graph</source>
        <comment>Menu item</comment>
        <translation>Wykres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>External Load</source>
        <comment>Menu item</comment>
        <translation>Obciążenie zewnętrzne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CONT</source>
        <comment>Soft key: continuous power test</comment>
        <translation>CIĄGŁY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH</source>
        <comment>Soft key: graph power test</comment>
        <translation>WYKRES</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EXT</source>
        <comment>Soft key: external load power test</comment>
        <translation>ZEWN.</translation>
    </message>
</context>
<context>
    <name>ScreenPowerTestSettingsPage1</name>
    <message>
        <location filename="../screens/power/ScreenPowerTestSettingsPage1.ui" line="+35"/>
        <source>Graph Mode Power Test</source>
        <translation>Test mocy - wykres</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ESA SETTINGS</source>
        <translation>USTAW. ESA</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>BI POLAR</source>
        <translation>BIPOL.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>MONO POLAR</source>
        <translation>MONOPOL.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>START LOAD</source>
        <translation>OBC. POCZ.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>START DELAY</source>
        <translation>OPÓŹNIENIE</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>END LOAD</source>
        <translation>OBC. KOŃC.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>TEST POINTS</source>
        <translation>PUNKTY</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>LOWER LIMIT</source>
        <translation>DOLNY LIMIT</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UPPER LIMIT</source>
        <translation>GÓRNY LIMIT</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>TEST TIME</source>
        <translation>CZAS TESTU</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>ESU CONTROL</source>
        <translation>STER. ESU</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>COAG</source>
        <translation>KOAG.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>CUT</source>
        <translation>CIĘCIE</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>D/CYCLE</source>
        <translation>WYPEŁN.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ON TIME</source>
        <translation>CZAS WŁ.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>OFF TIME</source>
        <translation>CZAS WYŁ.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>HIGH D/CYCLE</source>
        <translation>WYS. WYPEŁN.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>POWER</source>
        <translation>MOC</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenPowerTestSettingsPage1.cpp" line="+31"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram of the test code</comment>
        <translation>SCHEMAT</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>GRAPH MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>USTAWIENIA TESTU PRĄDU - WYKRES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>USTAWIENIA TESTU MOCY - WYKRES</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXTERNAL LOAD MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>USTAWIENIA TESTU PRĄDU - OBC. ZEWN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXTERNAL LOAD MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>USTAWIENIA TESTU MOCY - OBC. ZEWN.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CONTINUOUS MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>USTAWIENIA TESTU PRĄDU CIĄGŁEGO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONTINUOUS MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>USTAWIENIA TESTU MOCY CIĄGŁEJ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>UPDATE</source>
        <comment>Soft key: save the step&apos;s settings</comment>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>START</source>
        <comment>Soft key: start the test</comment>
        <translation>START</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>REF
GRAPH</source>
        <comment>Soft key: show the reference graphs</comment>
        <translation>WYKRES
REF.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>EXTERNAL LOAD POWER TEST</source>
        <comment>Title of the running external-load test</comment>
        <translation>TEST MOCY - OBCIĄŻENIE ZEWN.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>POWER TEST SETTINGS</source>
        <comment>Title of the circuit diagram viewer</comment>
        <translation>USTAWIENIA TESTU MOCY</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Measurement system hardware failure - DAC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Awaria sprzętu układu pomiarowego - DAC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <comment>Message key</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Measurement system hardware failure - ADC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Awaria sprzętu układu pomiarowego - ADC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <comment>Message key</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ScreenPowerTestSettingsPage1Private</name>
    <message>
        <location filename="../screens/power/ScreenPowerTestSettingsPage1Private.cpp" line="+95"/>
        <source>START LOAD</source>
        <comment>Label: first load of the sweep</comment>
        <translation>OBC. POCZ.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>EXT LOAD</source>
        <comment>Label: resistance of the external load</comment>
        <translation>OBC. ZEWN.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>LOAD</source>
        <comment>Label: load of the continuous test</comment>
        <translation>OBCIĄŻENIE</translation>
    </message>
</context>
<context>
    <name>ScreenRemoteControl</name>
    <message>
        <location filename="../app/service/ScreenRemoteControl.ui" line="+21"/>
        <source>Remote Control</source>
        <translation>Zdalne sterowanie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Attach the unit to the PC via the USB device port to continue.  </source>
        <translation>Podłącz urządzenie do komputera przez port USB urządzenia, aby kontynuować.  </translation>
    </message>
    <message>
        <location filename="../app/service/ScreenRemoteControl.cpp" line="+24"/>
        <source>Remote Control</source>
        <comment>Title of the Remote Control screen</comment>
        <translation>Zdalne sterowanie</translation>
    </message>
</context>
<context>
    <name>ScreenRemoteControlPrivate</name>
    <message>
        <location filename="../app/service/ScreenRemoteControlPrivate.cpp" line="+26"/>
        <location line="+29"/>
        <location line="+286"/>
        <source>Last Command:</source>
        <translation>Ostatnie polecenie:</translation>
    </message>
    <message>
        <location line="-273"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Nie można zresetować dysku wewnętrznego, uruchom urządzenie ponownie&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB Device Controller, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Nie można zainicjować kontrolera urządzenia USB, uruchom urządzenie ponownie&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB serial port, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Nie można zainicjować portu szeregowego USB, uruchom urządzenie ponownie&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Err: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Command: </source>
        <translation>Nieprawidłowe polecenie: </translation>
    </message>
    <message>
        <location line="+63"/>
        <source>ZELVO,OSTVARNE,%1,Ver%2
</source>
        <translation>ZELVO,OSTVARNE,%1,Ver%2
</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Load Bank is already active.</source>
        <translation>Obciążenie jest już aktywne.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Current: %1mA</source>
        <translation>Prąd: %1 mA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limit: %1mA</source>
        <translation>Limit: %1 mA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ** OVER LIMIT **</source>
        <translation> ** PRZEKROCZONY LIMIT **</translation>
    </message>
</context>
<context>
    <name>ScreenRestoreFactorySettings</name>
    <message>
        <location filename="../screens/store/ScreenRestoreFactorySettings.ui" line="+8"/>
        <source>Restore Factory Settings</source>
        <translation>Przywróć ustawienia fabryczne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set Default Settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Test Sequences</source>
        <translation>Usuń sekwencje testów</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Reference Graphs</source>
        <translation>Usuń wykresy referencyjne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Test Results</source>
        <translation>Usuń wyniki testów</translation>
    </message>
    <message>
        <location filename="../screens/store/ScreenRestoreFactorySettings.cpp" line="+24"/>
        <source>RESTORE</source>
        <translation>PRZYWR.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Factory Restore</source>
        <comment>Title of the Factory Restore screen</comment>
        <translation>Przywracanie fabryczne</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to restore factory settings</comment>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected items will be restored to factory settings, you will be required to power down once this step is complete.</source>
        <comment>Informative message shown when about to restore factory settings</comment>
        <translation>Wybrane elementy zostaną przywrócone do ustawień fabrycznych; po zakończeniu należy wyłączyć urządzenie.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The settings could not be cleared.</source>
        <translation>Nie można wyczyścić ustawień.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some test sequences could not be deleted.</source>
        <translation>Nie można usunąć niektórych sekwencji testów.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some reference graphs could not be deleted.</source>
        <translation>Nie można usunąć niektórych wykresów referencyjnych.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some test results could not be deleted.</source>
        <translation>Nie można usunąć niektórych wyników testów.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The data could not be written to the memory.</source>
        <translation>Nie można zapisać danych w pamięci.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please turn the power off</source>
        <comment>Main message shown after restore factory settings</comment>
        <translation>Proszę wyłączyć zasilanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must turn off the power for the new settings to take effect</source>
        <comment>Informative message shown when after restore factory settings</comment>
        <translation>Nowe ustawienia zaczną działać po wyłączeniu zasilania</translation>
    </message>
</context>
<context>
    <name>ScreenRunRemTest</name>
    <message>
        <location filename="../screens/tests/ScreenRunRemTest.ui" line="+32"/>
        <source>Run Return Electrode Monitoring Test</source>
        <translation>Test monitorowania elektrody biernej</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>AUTO UP</source>
        <translation>AUTO W GÓRĘ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UP ALARM</source>
        <translation>ALARM W GÓRĘ</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>MANUAL UP</source>
        <translation>RĘCZNIE W GÓRĘ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SET UP LIMIT</source>
        <translation>GÓRNY LIMIT</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>AUTO DOWN</source>
        <translation>AUTO W DÓŁ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SET DOWN LIMIT</source>
        <translation>DOLNY LIMIT</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>MANUAL DOWN</source>
        <translation>RĘCZNIE W DÓŁ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWN ALARM</source>
        <translation>ALARM W DÓŁ</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenRunRemTest.cpp" line="+27"/>
        <source>AUTO
MAN</source>
        <comment>Soft key: the next ramp mode</comment>
        <translation>AUTO
MAN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAPTURE
ALARM</source>
        <comment>Soft key: take the resistance at which the ESU raised its alarm</comment>
        <translation>ZAPISZ
ALARM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SET
LIMITS</source>
        <comment>Soft key: edit the acceptance window of the alarm points</comment>
        <translation>USTAW
LIMITY</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>REM calibration failed</source>
        <comment>Message: the REM resistance could not be calibrated</comment>
        <translation>Kalibracja REM nieudana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <comment>Message key</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ScreenRunRemTestPrivate</name>
    <message>
        <location filename="../screens/tests/ScreenRunRemTestPrivate.cpp" line="+51"/>
        <source>ALARM LIMIT OHMS</source>
        <comment>Caption of the resistance gauge</comment>
        <translation>LIMITY ALARMU W OMACH</translation>
    </message>
</context>
<context>
    <name>ScreenSelectRefGraph</name>
    <message>
        <location filename="../screens/power/ScreenSelectRefGraph.cpp" line="+10"/>
        <source>Test Sequences</source>
        <comment>Title for the test sequences screen</comment>
        <translation>Sekwencje testów</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SELECT</source>
        <comment>Soft key: take the highlighted graph</comment>
        <translation>WYBIERZ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NONE</source>
        <comment>Menu item: no reference graph</comment>
        <translation>BRAK</translation>
    </message>
</context>
<context>
    <name>ScreenSetupMenu</name>
    <message>
        <location filename="../app/ScreenSetupMenu.cpp" line="+36"/>
        <source>Setup</source>
        <comment>Title for the setup menu</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Sequences</source>
        <comment>Menu item</comment>
        <translation>Sekwencje testów</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time / Date</source>
        <comment>Menu item</comment>
        <translation>Czas / Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factory Restore</source>
        <comment>Menu item</comment>
        <translation>Przywracanie fabryczne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About</source>
        <comment>Menu item</comment>
        <translation>Informacje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEST SEQ</source>
        <comment>Shortcut key for the &apos;Test Sequences&apos; menu item</comment>
        <translation>SEKW.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIME</source>
        <comment>Shortcut key for the &apos;Time / Date&apos; menu item</comment>
        <translation>CZAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ABOUT</source>
        <comment>Shortcut key for the &apos;About&apos; menu item</comment>
        <translation>INFO</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Display Version: %2
REM Controller Version: %3
Measurement Controller Version: %4

Serial number: %1
</source>
        <comment>Text shown on the about screen.</comment>
        <translation>Wersja wyświetlacza: %2
Wersja sterownika REM: %3
Wersja sterownika pomiarowego: %4

Numer seryjny: %1
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

This Software is based in part on the work of the Qwt project (https://qwt.sourceforge.io)</source>
        <translation>

To oprogramowanie jest częściowo oparte na pracy projektu Qwt (https://qwt.sourceforge.io)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About</source>
        <comment>Title of the About screen</comment>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>ScreenStartup</name>
    <message>
        <location filename="../app/ScreenStartup.ui" line="+57"/>
        <source>ZELVO
VXD218</source>
        <translation>ZELVO
VXD218</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DATE:</source>
        <translation>DATA:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>TIME:</source>
        <translation>CZAS:</translation>
    </message>
    <message>
        <location filename="../app/ScreenStartup.cpp" line="+95"/>
        <source>MENU</source>
        <comment>Menu item</comment>
        <translation>MENU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REM</source>
        <comment>Menu item</comment>
        <translation>REM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF
LEAKAGE</source>
        <comment>Menu item</comment>
        <translation>UPŁYW
HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER
TEST</source>
        <comment>Menu item</comment>
        <translation>TEST
MOCY</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>ZELVO
OST-VARNE</source>
        <comment>Product label</comment>
        <translation>ZELVO
OST-VARNE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZELVO
218+</source>
        <comment>Product label</comment>
        <translation>ZELVO
218+</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Calibration constants corrupt</source>
        <translation>Uszkodzone stałe kalibracyjne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration data does not match firmware, please upload correct firmware</source>
        <translation>Dane kalibracji nie pasują do oprogramowania, wgraj właściwe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Communication Failure</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to get version numbers</source>
        <translation>Nie udało się odczytać numerów wersji</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequenceEditRefGraph</name>
    <message>
        <location filename="../screens/power/ScreenTestSequenceEditRefGraph.cpp" line="+30"/>
        <source>UPPER</source>
        <comment>Soft key: choose the upper reference graph</comment>
        <translation>GÓRNA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOWER</source>
        <comment>Soft key: choose the lower reference graph</comment>
        <translation>DOLNA</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequences</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequences.cpp" line="+39"/>
        <source>Test Sequences</source>
        <comment>Title for the test sequences screen</comment>
        <translation>Sekwencje testów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEW</source>
        <comment>Shortcut key for the &apos;New&apos; menu item</comment>
        <translation>NOWA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDIT</source>
        <comment>Shortcut key for the &apos;Edit&apos; menu item</comment>
        <translation>EDYTUJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPTION</source>
        <comment>Shortcut key for the &apos;Option&apos; menu item</comment>
        <translation>OPCJE</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>OK</source>
        <comment>Red key of a notice</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter new test sequence name</source>
        <comment>Title of the text entry screen</comment>
        <translation>Nazwa nowej sekwencji</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+14"/>
        <location filename="../screens/auto/ScreenTestSequencesOptions.cpp" line="+131"/>
        <source>Failed to create test sequence: %1</source>
        <translation>Nie można utworzyć sekwencji: %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Test sequence name already exists: %1</source>
        <translation>Nazwa sekwencji już istnieje: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to open Test Sequence</source>
        <comment>Notice shown when the chosen sequence cannot be opened</comment>
        <translation>Nie można otworzyć sekwencji testów</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Sequence Too Long</source>
        <comment>Title of the screen shown when a sequence is too long to be copied or renamed</comment>
        <translation>Sekwencja testów za długa</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEdit</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEdit.cpp" line="+49"/>
        <source>Edit Test Sequence</source>
        <comment>Title for the edit test sequence screen</comment>
        <translation>Edycja sekwencji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADD</source>
        <comment>Shortcut key for the &apos;Add&apos; menu item</comment>
        <translation>DODAJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDIT</source>
        <comment>Shortcut key for the &apos;Edit&apos; menu item</comment>
        <translation>EDYTUJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPTIONS</source>
        <comment>Shortcut key for the &apos;Options&apos; menu item</comment>
        <translation>OPCJE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sequence Name: </source>
        <comment>Label of the sequence name above the list</comment>
        <translation>Nazwa sekwencji: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence Name:   %1</source>
        <comment>Sequence name above the list</comment>
        <translation>Nazwa sekwencji:   %1</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Save changes?</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes?</source>
        <comment>Main message shown when about to exit editing a test sequence</comment>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to the current test sequence?</source>
        <comment>Informative message shown when about to exit editing a test sequence</comment>
        <translation>Zapisać zmiany w bieżącej sekwencji testów?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Test Sequence Not Saved</source>
        <comment>Title of the screen shown when a test sequence could not be saved</comment>
        <translation>Nie zapisano sekwencji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save test sequence: %1</source>
        <comment>Main message shown when a test sequence could not be saved; %1 is its name</comment>
        <translation>Nie można zapisać sekwencji: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sequence is too long to be stored. Remove some steps and leave again to save it, or answer NO to discard the changes.</source>
        <comment>Informative message shown when a test sequence has too many steps to be saved; NO is the answer to the question &quot;Save changes?&quot;</comment>
        <translation>Sekwencja jest za długa, aby ją zapisać. Usuń kilka testów i wyjdź ponownie, aby ją zapisać, lub odpowiedz NIE, aby odrzucić zmiany.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The changes are kept in the editor. Free some memory and leave again to save them, or answer NO to discard them.</source>
        <comment>Informative message shown when a test sequence could not be saved; NO is the answer to the question &quot;Save changes?&quot;</comment>
        <translation>Zmiany pozostają w edytorze. Zwolnij pamięć i wyjdź ponownie, aby je zapisać, lub odpowiedz NIE, aby je odrzucić.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditAdd</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditAdd.cpp" line="+23"/>
        <source>Select Test to Add</source>
        <comment>Title for the add test menu</comment>
        <translation>Wybierz test do dodania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>REM</source>
        <comment>Shortcut key for the &apos;REM&apos; menu item</comment>
        <translation>REM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF</source>
        <comment>Shortcut key for the &apos;HF&apos; menu item</comment>
        <translation>HF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POW</source>
        <comment>Shortcut key for the &apos;POWER&apos; menu item</comment>
        <translation>MOC</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditAddPower</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditAddPower.cpp" line="+20"/>
        <source>Select Power Test to Add</source>
        <comment>Title for the add power test menu</comment>
        <translation>Wybierz test mocy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CONT</source>
        <comment>Shortcut key for the &apos;Cont&apos; menu item</comment>
        <translation>CIĄGŁY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH</source>
        <comment>Shortcut key for the &apos;graph&apos; menu item</comment>
        <translation>WYKRES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXT</source>
        <comment>Shortcut key for the &apos;ext&apos; menu item</comment>
        <translation>ZEWN.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditOptions</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditOptions.cpp" line="+32"/>
        <source>Test Options</source>
        <comment>Title for the test options menu</comment>
        <translation>Opcje testu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Menu item</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <comment>Menu item</comment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Shortcut key for the &apos;Delete&apos; menu item</comment>
        <translation>USUŃ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COPY</source>
        <comment>Shortcut key for the &apos;Copy&apos; menu item</comment>
        <translation>KOPIUJ</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Delete Test?</source>
        <comment>Title of the delete test sequence screen</comment>
        <translation>Usunąć test?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test</comment>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete the current test from the test sequence</source>
        <comment>Informative message shown when about to delete a test</comment>
        <translation>Bieżący test zostanie usunięty z sekwencji</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesOptions</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesOptions.cpp" line="-94"/>
        <source>Delete</source>
        <comment>Menu item</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <comment>Menu item</comment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <comment>Menu item</comment>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Shortcut key for the &apos;Delete&apos; menu item</comment>
        <translation>USUŃ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COPY</source>
        <comment>Shortcut key for the &apos;Copy&apos; menu item</comment>
        <translation>KOPIUJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RENAME</source>
        <comment>Shortcut key for the &apos;Rename&apos; menu item</comment>
        <translation>ZMIEŃ</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Delete Test Sequence?</source>
        <comment>Title of the delete test sequence screen</comment>
        <translation>Usunąć sekwencję?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test sequence</comment>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This will delete test sequence %1</source>
        <comment>Informative message shown when about to delete a test sequence</comment>
        <translation>Sekwencja %1 zostanie usunięta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete test sequence: %1</source>
        <comment>Message shown when a test sequence could not be deleted; %1 is its name</comment>
        <translation>Nie można usunąć sekwencji: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unable to copy test sequence</source>
        <translation>Nie można skopiować sekwencji</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test sequence name already exists: %1</source>
        <translation>Nazwa sekwencji już istnieje: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to rename test sequence: %1</source>
        <comment>Message shown when a test sequence could not be renamed; %1 is its old name</comment>
        <translation>Nie zmieniono nazwy sekwencji: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The sequence is too long to be stored. Edit it to remove some steps.</source>
        <comment>Informative text under the message of a copy or rename refused because the sequence has too many steps</comment>
        <translation>Sekwencja jest za długa, aby ją zapisać. Edytuj ją i usuń kilka testów.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDate</name>
    <message>
        <location filename="../app/setup/ScreenTimeDate.ui" line="+9"/>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Date Format:</source>
        <translation>Format daty:</translation>
    </message>
    <message>
        <location filename="../app/setup/ScreenTimeDate.cpp" line="+14"/>
        <source>SAVE</source>
        <comment>Saves the current date, time and their formats</comment>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>24H</source>
        <comment>Soft key that switches to the 24-hour clock</comment>
        <translation>24H</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>12H</source>
        <comment>Soft key that switches to the 12-hour clock</comment>
        <translation>12H</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MM/DD</source>
        <comment>Soft key that shows dates month first</comment>
        <translation>MM/DD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DD/MM</source>
        <comment>Soft key that shows dates day first</comment>
        <translation>DD/MM</translation>
    </message>
</context>
<context>
    <name>ScreenUserTestEdit</name>
    <message>
        <location filename="../screens/tests/ScreenUserTestEdit.ui" line="+32"/>
        <source>User Test</source>
        <translation>Test użytkownika</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
</context>
<context>
    <name>ScreenViewData</name>
    <message>
        <location filename="../screens/data/ScreenViewData.ui" line="+9"/>
        <source>View Data</source>
        <translation>Przeglądanie danych</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Asset</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenViewData.cpp" line="+27"/>
        <source>VIEW</source>
        <translation>POKAŻ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TRANSFER</source>
        <translation>TRANSFER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SORT</source>
        <translation>SORTUJ</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataAssetDetails</name>
    <message>
        <location filename="../screens/data/ScreenViewDataAssetDetails.ui" line="+8"/>
        <source>Asset Details</source>
        <translation>Szczegóły urządzenia</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset ID:</source>
        <translation>ID urządzenia:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tested On:</source>
        <translation>Data testu:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test
Sequence:</source>
        <translation>Sekwencja
testów:</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenViewDataAssetDetails.cpp" line="+29"/>
        <source>Results</source>
        <comment>results softkey</comment>
        <translation>Wyniki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test
Seq</source>
        <comment>test seq softkey</comment>
        <translation>Sekw.
testów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Delete softkey</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Result Damaged</source>
        <comment>Title of the screen shown for a stored result whose file is damaged</comment>
        <translation>Wynik uszkodzony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of this result is damaged. Its readings cannot be shown.</source>
        <comment>Shown instead of the readings of a stored result whose bytes do not add up</comment>
        <translation>Plik tego wyniku testu jest uszkodzony. Jego odczytów nie można wyświetlić.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Delete Test Result?</source>
        <comment>Title of the delete test result screen</comment>
        <translation>Usunąć wynik testu?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test result</comment>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete the current test result</source>
        <comment>Informative message shown when about to delete a test result</comment>
        <translation>Bieżący wynik testu zostanie usunięty</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Test Result</source>
        <comment>Title of the screen shown when a test result could not be deleted</comment>
        <translation>Usuń wynik testu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete test result</source>
        <comment>Main message shown when a test result could not be deleted</comment>
        <translation>Nie można usunąć wyniku testu</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataContPowerTestResult</name>
    <message>
        <location filename="../screens/power/ScreenViewDataContPowerTestResult.ui" line="+26"/>
        <source>CONTINUOUS POWER TEST</source>
        <translation>TEST MOCY CIĄGŁEJ</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Load</source>
        <translation>Obciąż.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ohms</source>
        <translation>oma</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Power</source>
        <translation>Moc sk.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Current</source>
        <translation>Prąd sk.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Voltage</source>
        <translation>Napięcie sk.</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+66"/>
        <location line="+66"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Peak Voltage</source>
        <translation>U szczytowe</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>P to P Voltage</source>
        <translation>Napięcie p-p</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Crest Factor</source>
        <translation>Wsp. szczytu</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenViewDataContPowerTestResult.cpp" line="+20"/>
        <location line="+12"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Test mocy ciągłej</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+12"/>
        <source>External Power Test</source>
        <comment>Screen title</comment>
        <translation>Test mocy z obciążeniem zewnętrznym</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Test prądu ciągłego</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>External Current Test</source>
        <comment>Screen title</comment>
        <translation>Test prądu z obciążeniem zewnętrznym</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataGraphPowerTestResult</name>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResult.ui" line="+68"/>
        <source>Test Load:</source>
        <translation>Obciąż.:</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResult.cpp" line="+71"/>
        <source>Graph Current Test</source>
        <comment>Screen title</comment>
        <translation>Test prądu z wykresem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Power Test</source>
        <comment>Screen title</comment>
        <translation>Test mocy z wykresem</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataGraphPowerTestResultPrivate</name>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResultPrivate.cpp" line="+19"/>
        <source>ESU Power</source>
        <comment>Label: the power setting of the stored test</comment>
        <translation>Moc ESU</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataHFLeakageTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataHFLeakageTestResult.ui" line="+46"/>
        <source>Load</source>
        <translation>Obciąż.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>ohms</source>
        <translation>omów</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leakage</source>
        <translation>Upływ</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataPrivate</name>
    <message>
        <location filename="../screens/data/ScreenViewDataPrivate.cpp" line="+45"/>
        <source>Pass</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fail</source>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Przesłany</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Damaged</source>
        <extracomment>Status of a stored result whose file is damaged: its bytes do not add up</extracomment>
        <translation>Uszkodzony</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataRemTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataRemTestResult.ui" line="+32"/>
        <source>REM Test Result</source>
        <translation>Wynik testu REM</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>UP RESULT</source>
        <translation>WYNIK W GÓRĘ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>DOWN RESULT</source>
        <translation>WYNIK W DÓŁ</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataTestResults</name>
    <message>
        <location filename="../screens/data/ScreenViewDataTestResults.cpp" line="+71"/>
        <source>Test Results</source>
        <translation>Wyniki testów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VIEW</source>
        <translation>POKAŻ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Sequence Name:   %1</source>
        <translation>Nazwa sekwencji:   %1</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Sequence Name: </source>
        <translation>Nazwa sekwencji: </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Skipped</source>
        <translation>Pominięty</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pass</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <source>Fail</source>
        <translation>Niezaliczony</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataTestSequences</name>
    <message>
        <location filename="../screens/auto/ScreenViewDataTestSequences.cpp" line="+31"/>
        <source>VIEW</source>
        <comment>Shortcut key for the &apos;View&apos; menu item</comment>
        <translation>POKAŻ</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataUserTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataUserTestResult.ui" line="+32"/>
        <source>User Test</source>
        <translation>Test użytkownika</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
</context>
<context>
    <name>TestResultManager</name>
    <message>
        <location filename="../store/ApplianceCsvExport.cpp" line="+60"/>
        <source>Pass</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Pominięty</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ohms</source>
        <translation>omów</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CUT</source>
        <translation>CIĘCIE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COAG</source>
        <translation>KOAG.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MONOPOLAR</source>
        <translation>MONOPOLARNY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BIPOLAR</source>
        <translation>BIPOLARNY</translation>
    </message>
</context>
<context>
    <name>VirtualKeyboardPrivate</name>
    <message>
        <location filename="../ui/widgets/VirtualKeyboardPrivate.cpp" line="+13"/>
        <source>0 1 2 3 4 5 6 7 8 9
Q W E R T Y U I O P
 A S D F G H J K L
  Z X C V B N M , .
      Space</source>
        <comment>Qwerty uppercase keyboard layout - &apos;Space&apos; should be translated into a single word without spaces!</comment>
        <translation>0 1 2 3 4 5 6 7 8 9
Q W E R T Y U I O P
 A S D F G H J K L
  Z X C V B N M , .
      Spacja</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0 1 2 3 4 5 6 7 8 9
q w e r t y u i o p
 a s d f g h j k l
  z x c v b n m , .
      Space</source>
        <comment>Qwerty lowercase keyboard layout - &apos;Space&apos; should be translated into a single word without spaces!</comment>
        <translation>0 1 2 3 4 5 6 7 8 9
q w e r t y u i o p
 a s d f g h j k l
  z x c v b n m , .
      Spacja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 1 2 3 4 5 6 7 8 9
A B C D E F G H I J
K L M N O P Q R S T
U V W X Y Z , . - _
      Space</source>
        <comment>Alphabetical uppercase keyboard layout - &apos;Space&apos; should be translated into a single word without spaces!</comment>
        <translation>0 1 2 3 4 5 6 7 8 9
A B C D E F G H I J
K L M N O P Q R S T
U V W X Y Z , . - _
      Spacja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>0 1 2 3 4 5 6 7 8 9
a b c d e f g h i j
k l m n o p q r s t
u v w x y z , . - _
      Space</source>
        <comment>Alphabetical lowercase layout - &apos;Space&apos; should be translated into a single word without spaces!</comment>
        <translation>0 1 2 3 4 5 6 7 8 9
a b c d e f g h i j
k l m n o p q r s t
u v w x y z , . - _
      Spacja</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Space</source>
        <comment>This should be exactly the same as the word specified in the keyboards</comment>
        <translation>Spacja</translation>
    </message>
</context>
<context>
    <name>Zk::EquipmentClassString</name>
    <message>
        <location filename="../records/ZkVqrEnumStrings.cpp" line="+11"/>
        <source> - </source>
        <comment>No equipment class</comment>
        <translation> - </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class I</source>
        <comment>Type Class 1 equipment class</comment>
        <translation>Klasa I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class II</source>
        <comment>Type Class 2 equipment class</comment>
        <translation>Klasa II</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>?</source>
        <comment>Unknown equipment class</comment>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>Zk::InstrumentTypeString</name>
    <message>
        <location line="+119"/>
        <source>Zelvo 410/74018</source>
        <comment>Name for the Zelvo tester</comment>
        <translation>Zelvo 410/74018</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zelvo KA-DeX</source>
        <comment>Name for the Zelvo tester</comment>
        <translation>Zelvo KA-DeX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zelvo MO-RuN</source>
        <comment>Name for the Zelvo tester</comment>
        <translation>Zelvo MO-RuN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zelvo PEM-RaK</source>
        <comment>Name for the Zelvo tester</comment>
        <translation>Zelvo PEM-RaK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zelvo VXD-218</source>
        <comment>Name for the Zelvo tester</comment>
        <translation>Zelvo VXD-218</translation>
    </message>
</context>
<context>
    <name>Zk::MainsPolarityString</name>
    <message>
        <location line="-121"/>
        <source>Reversed</source>
        <comment>Reversed mains polarity</comment>
        <translation>Odwrócona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Normal mains polarity</comment>
        <translation>Normalna</translation>
    </message>
</context>
<context>
    <name>Zk::PatientConnectionTypeString</name>
    <message>
        <location line="+35"/>
        <source>B</source>
        <comment>A short string for type B type patient connections</comment>
        <translation>B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type B</source>
        <comment>A longer string for type B type patient connections</comment>
        <translation>Typ B</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BF</source>
        <comment>A short string for type BF type patient connections</comment>
        <translation>BF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type BF</source>
        <comment>A longer string for type BF type patient connections</comment>
        <translation>Typ BF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CF</source>
        <comment>A short string for type CF type patient connections</comment>
        <translation>CF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type CF</source>
        <comment>A longer string for type CF type patient connections</comment>
        <translation>Typ CF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Zk::ResultACDCString</name>
    <message>
        <location line="-24"/>
        <source>AC/DC combined</source>
        <comment>Both AC and DC tests performed or the tests AC/DC has no meaning in this context</comment>
        <translation>AC/DC łącznie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AC</source>
        <comment>AC tests performed</comment>
        <translation>AC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DC</source>
        <comment>DC tests performed</comment>
        <translation>DC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>?</source>
        <comment>Unknown AC/DC test</comment>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>Zk::SingleFaultConditionString</name>
    <message>
        <location line="-21"/>
        <source>Earth O/C</source>
        <comment>Earth open circuit single fault condition</comment>
        <translation>Przerwa PE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Reversed</source>
        <comment>SIP/SOP reversed polarity single fault condition</comment>
        <translation>Źródło odwrócone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neutral O/C</source>
        <comment>Neutral open circuit single fault condition</comment>
        <translation>Przerwa N</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> - </source>
        <comment>Single fault condition not applicable</comment>
        <translation> - </translation>
    </message>
</context>
<context>
    <name>Zk::StatusString</name>
    <message>
        <location line="+60"/>
        <source>Deleted</source>
        <comment>The result has been deleted</comment>
        <translation>Usunięty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pass</source>
        <comment>The result is a pass</comment>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fail</source>
        <comment>The result is a fail</comment>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Info</source>
        <comment>The result is just info. Pass/fail makes no sense for this test</comment>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alert</source>
        <comment>The result is a pass although it warants a warning</comment>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <comment>There are no results because the asset has been uploaded without results</comment>
        <translation>Przesłany</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Zk::TestModeString</name>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <comment>A manual test</comment>
        <translation>Ręczny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semi-automatic</source>
        <comment>A Semi-automatic test</comment>
        <translation>Półautomatyczny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <comment>A fully automatic test</comment>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Zk::TestTypeString</name>
    <message>
        <location line="-40"/>
        <source>Visual Only</source>
        <comment>A visual inspection test</comment>
        <translation>Tylko oględziny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full test</source>
        <comment>A full electrical test</comment>
        <translation>Pełny test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <comment>Unrecognised test type</comment>
        <translation>Nieznany</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Zk::VqrTestElementDetails</name>
    <message>
        <location filename="../records/ZkVqrTestElementDetails.cpp" line="+45"/>
        <source>Visual Test</source>
        <translation>Oględziny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond</source>
        <translation>Rezystancja PE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond Negative</source>
        <translation>Rezystancja PE ujemna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond 25A</source>
        <translation>Rezystancja PE 25 A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation EUT 250V</source>
        <translation>Izolacja EUT 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation EUT 500V</source>
        <translation>Izolacja EUT 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation AP 250V</source>
        <translation>Izolacja AP 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation AP 500V</source>
        <translation>Izolacja AP 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation Applied Parts Mains 250V</source>
        <translation>Izolacja części aplikacyjnych od sieci 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation Applied Parts Mains 500V</source>
        <translation>Izolacja części aplikacyjnych od sieci 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (Direct)</source>
        <translation>Prąd upływu do ziemi (metoda bezpośrednia)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (NFPA99)</source>
        <translation>Prąd upływu do ziemi (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (AS/NZS 3551)</source>
        <translation>Prąd upływu do ziemi (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (AS/NZS 3200)</source>
        <translation>Prąd upływu do ziemi (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enclosure Leakage (60601)</source>
        <translation>Prąd upływu obudowy (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chassis Leakage (NFPA99)</source>
        <translation>Prąd upływu obudowy (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enclosure Leakage (AS/NZS 3200)</source>
        <translation>Prąd upływu obudowy (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Direct)</source>
        <translation>Prąd upływu urządzenia (metoda bezpośrednia)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Alternative)</source>
        <translation>Prąd upływu urządzenia (metoda zastępcza)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applied Part Leakage (Direct)</source>
        <translation>Prąd upływu części aplikacyjnej (metoda bezpośrednia)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applied Part Leakage (Alternative)</source>
        <translation>Prąd upływu części aplikacyjnej (metoda zastępcza)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage (60601)</source>
        <translation>Prąd upływu pacjenta (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage (NFPA99)</source>
        <translation>Prąd upływu pacjenta (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Differential)</source>
        <translation>Prąd upływu urządzenia (metoda różnicowa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applied Part Leakage (AS/NZS 3551)</source>
        <translation>Prąd upływu części aplikacyjnej (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage (AS / NZS 3200)</source>
        <translation>Prąd upływu pacjenta (AS / NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage F Type (60601)</source>
        <translation>Prąd upływu pacjenta typ F (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage F Type (NFPA 99)</source>
        <translation>Prąd upływu pacjenta typ F (NFPA 99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mains Contact Current (AS/NZS 3551)</source>
        <translation>Prąd kontaktu z siecią (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage F Type (AS / NZS 3200)</source>
        <translation>Prąd upływu pacjenta typ F (AS / NZS 3200)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Auxiliary Leakage (60601)</source>
        <translation>Pomocniczy prąd pacjenta (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Auxiliary AP-AP</source>
        <translation>Pomocniczy prąd pacjenta AP-AP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Auxiliary Applied Part to All Leakage</source>
        <translation>Pomocniczy prąd pacjenta część aplikacyjna do wszystkich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Auxiliary Leakage (AS/NZS 3200)</source>
        <translation>Pomocniczy prąd pacjenta (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Test</source>
        <translation>Test obciążenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC Wiring Test</source>
        <translation>Test przewodu IEC</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Live Voltage</source>
        <translation>Napięcie L</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Load Current</source>
        <translation>Prąd obciążenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Voltage</source>
        <translation>Napięcie N</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NIBP Leak Test</source>
        <translation>Test szczelności NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Pop-off Test</source>
        <translation>Test zaworu bezpieczeństwa NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP settings (O-curve)</source>
        <translation>Ustawienia NIBP (krzywa O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Simulation</source>
        <translation>Symulacja NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Monitor Type</source>
        <translation>Typ monitora SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Start Simulation</source>
        <translation>Start symulacji SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Start Chronometer Test</source>
        <translation>Start testu chronometru SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Chronometer Test</source>
        <translation>Test chronometru SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 End Chronometer Test</source>
        <translation>Koniec testu chronometru SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Test Settings</source>
        <translation>Ustawienia testu NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP02 Test Settings</source>
        <translation>Ustawienia testu SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Test Settings</source>
        <translation>Ustawienia testu pacjenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start All Tests</source>
        <translation>Uruchom wszystkie testy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Static Pressure Test</source>
        <translation>Test ciśnienia statycznego NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Stop Static Pressure Test</source>
        <translation>Zatrzymanie testu ciśnienia statycznego NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IBP Static Test</source>
        <translation>Test statyczny IBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance Wave Test</source>
        <translation>Test przebiegów funkcjonalnych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REM Test</source>
        <translation>Test REM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF Leakage Test</source>
        <translation>Test upływu HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Continuous Power Test</source>
        <translation>Test mocy ciągłej</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Graph Power Test</source>
        <translation>Test mocy z wykresem</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>External Load Power Test</source>
        <translation>Test mocy z obciążeniem zewnętrznym</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Current Test</source>
        <translation>Test prądu ciągłego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Current Test</source>
        <translation>Test prądu z wykresem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Load Current Test</source>
        <translation>Test prądu z obciążeniem zewnętrznym</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Test</source>
        <translation>Test użytkownika</translation>
    </message>
</context>
</TS>
