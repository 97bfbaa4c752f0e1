<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_GB">
<context>
    <name>FindDevicesScreen</name>
    <message>
        <location filename="../screens/data/FindDevicesScreen.cpp" line="+13"/>
        <source>Searching for devices...</source>
        <comment>Title shown when searching for bluetooth devices</comment>
        <translation>Searching for devices...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search complete</source>
        <comment>Title shown when search is complete</comment>
        <translation>Search complete</translation>
    </message>
</context>
<context>
    <name>GraphTableAndPlotFrame</name>
    <message>
        <location filename="../screens/power/GraphTableAndPlotFrame.cpp" line="+53"/>
        <source>Ohms</source>
        <comment>Table header: load column</comment>
        <translation>Ohms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W
rms</source>
        <comment>Table header: RMS power column</comment>
        <translation>W
rms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mA
rms</source>
        <comment>Table header: RMS current column</comment>
        <translation>mA
rms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
rms</source>
        <comment>Table header: RMS voltage column</comment>
        <translation>V
rms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
Peak</source>
        <comment>Table header: peak voltage column</comment>
        <translation>V
Peak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
P to P</source>
        <comment>Table header: peak-to-peak voltage column</comment>
        <translation>V
P to P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CF</source>
        <comment>Table header: crest factor column</comment>
        <translation>CF</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ohms</source>
        <comment>Plot axis title: load</comment>
        <translation>Ohms</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Power</source>
        <comment>Plot curve of the measured points</comment>
        <translation>Power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Limit</source>
        <comment>Plot curve</comment>
        <translation>Upper Limit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower Limit</source>
        <comment>Plot curve</comment>
        <translation>Lower Limit</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>SHOW
DATA</source>
        <comment>Soft key: show the table of the points</comment>
        <translation>SHOW
DATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
GRAPH</source>
        <comment>Soft key: show the plot of the points</comment>
        <translation>SHOW
GRAPH</translation>
    </message>
</context>
<context>
    <name>HFLeakageTestDetails</name>
    <message>
        <location filename="../device/HFLeakageTestDetails.cpp" line="+18"/>
        <source>MEASUREMENT OF OUTPUT POWER BI-POLAR OUTPUT</source>
        <translation>MEASUREMENT OF OUTPUT POWER BI-POLAR OUTPUT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF OUTPUT POWER MONO-POLAR OUTPUT</source>
        <translation>MEASUREMENT OF OUTPUT POWER MONO-POLAR OUTPUT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT FROM A BIPOLAR ELECTRODE</source>
        <translation>MEASUREMENT OF H.F. LEAKAGE CURRENT FROM A BIPOLAR ELECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE ISOLATED FROM EARTH AT HIGH FREQUENCY</source>
        <translation>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE ISOLATED FROM EARTH AT HIGH FREQUENCY</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD FROM ACTIVE ELECTRODE TO EARTH</source>
        <translation>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD FROM ACTIVE ELECTRODE TO EARTH</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD BETWEEN ELECTRODES</source>
        <translation>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD BETWEEN ELECTRODES</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>USER SET LOAD RESISTANCE</source>
        <translation>USER SET LOAD RESISTANCE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EARTH ISOLATED ESU</source>
        <translation>EARTH ISOLATED ESU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EARTH REFERENCED ESU</source>
        <translation>EARTH REFERENCED ESU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BI-POLAR ELECTRODE</source>
        <translation>BI-POLAR ELECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BIPOLAR ELECTRODE</source>
        <translation>BIPOLAR ELECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MONO-POLAR ELECTRODE</source>
        <translation>MONO-POLAR ELECTRODE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BIPOLAR</source>
        <translation>BIPOLAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MONOPOLAR</source>
        <translation>MONOPOLAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CUT</source>
        <translation>CUT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BOTH ELECTRODES</source>
        <translation>BOTH ELECTRODES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACTIVE AND NEUTRAL ELECTRODE</source>
        <translation>ACTIVE AND NEUTRAL ELECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIRST ELECTRODE</source>
        <translation>FIRST ELECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ELECTRODE</source>
        <translation>SECOND ELECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACTIVE ELECTRODE</source>
        <translation>ACTIVE ELECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEUTRAL ELECTRODE</source>
        <translation>NEUTRAL ELECTRODE</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>TEST CODE %1</source>
        <translation>TEST CODE %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IEC 601-2-2 part 1 FIGURE %1</source>
        <translation>IEC 601-2-2 part 1 FIGURE %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <location filename="../ui/framework/MessageWidget.ui" line="+17"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ResultStatusLine</name>
    <message>
        <location filename="../screens/tests/ResultStatusLine.cpp" line="+9"/>
        <source>Pass</source>
        <comment>Verdict of a test</comment>
        <translation>Pass</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail</source>
        <comment>Verdict of a test</comment>
        <translation>Fail</translation>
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
        <translation>Power Test Settings</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+27"/>
        <source>Test Stopped</source>
        <comment>Message: the operator stopped the test</comment>
        <translation>Test Stopped</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Communication Failure</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Test Complete</source>
        <comment>Message: the test time has run out</comment>
        <translation>Test Complete</translation>
    </message>
</context>
<context>
    <name>ScreenAbortFailMenu</name>
    <message>
        <location filename="../screens/auto/ScreenAbortFailMenu.cpp" line="+22"/>
        <source>Abort Fail Menu</source>
        <comment>Title for the Abort Fail Menu</comment>
        <translation>Abort Fail Menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Test</source>
        <comment>Menu item</comment>
        <translation>Restart Test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart Test Sequence</source>
        <comment>Menu item</comment>
        <translation>Restart Test Sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Test</source>
        <comment>Menu item</comment>
        <translation>Next Test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End Test Sequence (Save Results)</source>
        <comment>Menu item</comment>
        <translation>End Test Sequence (Save Results)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort Test Sequence (Don&apos;t Save)</source>
        <comment>Menu item</comment>
        <translation>Abort Test Sequence (Don&apos;t Save)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RESTART
TEST</source>
        <comment>Shortcut key for the &apos;Restart Test&apos; menu item</comment>
        <translation>RESTART
TEST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEXT
TEST</source>
        <comment>Shortcut key for the &apos;Next Test&apos; menu item</comment>
        <translation>NEXT
TEST</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ABORT
SEQ</source>
        <comment>Shortcut key for the &apos;Abort Sequence&apos; menu item</comment>
        <translation>ABORT
SEQ</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeAssetId</name>
    <message>
        <location filename="../screens/auto/ScreenAutoModeAssetId.ui" line="+9"/>
        <source>Auto Mode</source>
        <translation>Auto Mode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asset ID:</source>
        <translation>Asset ID:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Test Sequence:</source>
        <translation>Test Sequence:</translation>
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
        <translation>Sequence Too Long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results of this sequence would be too large to store. Edit the sequence to remove some steps.</source>
        <comment>Shown when the chosen sequence is too long to be run</comment>
        <translation>The results of this sequence would be too large to store. Edit the sequence to remove some steps.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Failed to open Test Sequence</source>
        <translation>Failed to open Test Sequence</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Invalid Test Sequence</source>
        <translation>Invalid Test Sequence</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to save Test Results</source>
        <translation>Failed to save Test Results</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeContPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenAutoModeContPowerTestRunning.cpp" line="+60"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Continuous Current Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Continuous Power Test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External Load Current Test</source>
        <comment>Screen title</comment>
        <translation>External Load Current Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Load Power Test</source>
        <comment>Screen title</comment>
        <translation>External Load Power Test</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeHFLeakageTestRunning</name>
    <message>
        <location filename="../screens/tests/ScreenAutoModeHFLeakageTestRunning.cpp" line="+28"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Hold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SHOW
DIAGRAM</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeRunRemTest</name>
    <message>
        <location filename="../screens/tests/ScreenAutoModeRunRemTest.cpp" line="+22"/>
        <source>Auto Mode REM Test</source>
        <comment>Screen title</comment>
        <translation>Auto Mode REM Test</translation>
    </message>
</context>
<context>
    <name>ScreenAutoRemTestSettings</name>
    <message>
        <location filename="../screens/tests/ScreenAutoRemTestSettings.ui" line="+35"/>
        <source>REM Test Settings</source>
        <translation>REM Test Settings</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>SET UP LIMIT</source>
        <translation>SET UP LIMIT</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SET DOWN LIMIT</source>
        <translation>SET DOWN LIMIT</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenAutoRemTestSettings.cpp" line="+12"/>
        <source>UPDATE</source>
        <comment>Soft key: keep the limits in the sequence step</comment>
        <translation>UPDATE</translation>
    </message>
</context>
<context>
    <name>ScreenBase</name>
    <message>
        <location filename="../ui/framework/ScreenBase.ui" line="+32"/>
        <source>Screen Base</source>
        <translation>Screen Base</translation>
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
        <translation>SEARCH</translation>
    </message>
</context>
<context>
    <name>ScreenBluetoothFavourites</name>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavourites.ui" line="+9"/>
        <source>BT Favourites</source>
        <translation>BT Favorites</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bar Code:</source>
        <translation>Bar Code:</translation>
    </message>
</context>
<context>
    <name>ScreenBluetoothFavouritesPrivate</name>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavouritesPrivate.cpp" line="+11"/>
        <source>Select Computer</source>
        <comment>Title shown when choosing the bluetooth computer</comment>
        <translation>Select Computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Bar Code Scanner</source>
        <comment>Title shown when choosing the bar code scanner</comment>
        <translation>Select Bar Code Scanner</translation>
    </message>
</context>
<context>
    <name>ScreenComboMenu</name>
    <message>
        <location filename="../ui/framework/ScreenComboMenu.cpp" line="+11"/>
        <source>SELECT</source>
        <comment>Generic combo box select button text</comment>
        <translation>SELECT</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 (Empty)</source>
        <comment>Title when the combo box has no items. %1 in the former title</comment>
        <translation>%1 (Empty)</translation>
    </message>
</context>
<context>
    <name>ScreenContPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenContPowerTestRunning.ui" line="+26"/>
        <source>CONTINUOUS POWER TEST</source>
        <translation>CONTINUOUS POWER TEST</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Power</source>
        <translation>Rms Power</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Current</source>
        <translation>Rms Current</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Voltage</source>
        <translation>Rms Voltage</translation>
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
        <translation>Peak Voltage</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Peak to Peak</source>
        <translation>Peak to Peak</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Crest Factor</source>
        <translation>Crest Factor</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenContPowerTestRunning.cpp" line="+23"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Hold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SHOW
DIAGRAM</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Continuous Current Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Continuous Power Test</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Excess Current</translation>
    </message>
</context>
<context>
    <name>ScreenDataMenu</name>
    <message>
        <location filename="../screens/data/ScreenDataMenu.cpp" line="+25"/>
        <source>Data</source>
        <comment>Title for the Data menu</comment>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Data</source>
        <comment>Menu item</comment>
        <translation>View Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transfer Data</source>
        <comment>Menu item</comment>
        <translation>Transfer Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BT Favourites</source>
        <comment>Menu item</comment>
        <translation>BT Favorites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VIEW</source>
        <comment>Shortcut key for &apos;View Data&apos; menu item</comment>
        <translation>VIEW</translation>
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
        <translation>Data Transfer</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Number of Assets:</source>
        <translation>Number of Assets:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Idle</source>
        <translation>Idle</translation>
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
        <translation>Operation:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Export - VQR</source>
        <translation>Export - VQR</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenDataTransfer.cpp" line="+103"/>
        <source>OPERATION</source>
        <extracomment>Shortcut key for choosing the transfer operation</extracomment>
        <translation>OPERATION</translation>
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
        <translation>Error opening USB Memory Drive</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+156"/>
        <source>Error opening Internal Drive</source>
        <translation>Error opening Internal Drive</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+74"/>
        <source>Error opening External Drive</source>
        <translation>Error opening External Drive</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+2"/>
        <source>Import Data</source>
        <translation>Import Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attach the unit to a PC via a USB cable and copy the data file to the removable drive that appears.  
 Then press Ok</source>
        <translation>Attach the unit to a PC via a USB cable and copy the data file to the removable drive that appears.  
 Then press Ok</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error copying files</source>
        <translation>Error copying files</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Transfer Ready</source>
        <translation>Transfer Ready</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequences ready for copying.
Attach the unit to a Pc via a USB cable and copy the sequences file from the removable drive that appears.</source>
        <translation>Sequences ready for copying.
Attach the unit to a Pc via a USB cable and copy the sequences file from the removable drive that appears.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Results ready for copying.
Attach the unit to a Pc via a USB cable and copy the results file from the removable drive that appears.</source>
        <translation>Results ready for copying.
Attach the unit to a Pc via a USB cable and copy the results file from the removable drive that appears.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Transfer Complete</source>
        <translation>Transfer Complete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sequences have been successfully copied to the USB memory device</source>
        <translation>The sequences have been successfully copied to the USB memory device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results have been successfully copied to the USB memory device</source>
        <translation>The results have been successfully copied to the USB memory device</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Transfer Failed</source>
        <extracomment>Title of the screen shown when an export wrote none of its records and left no file</extracomment>
        <translation>Transfer Failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the sequences could be exported</source>
        <comment>Every stored sequence was left out of the export</comment>
        <translation>None of the sequences could be exported</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the chosen results could be read</source>
        <comment>Every result chosen for the export was left out of it</comment>
        <translation>None of the chosen results could be read</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No file was written.</source>
        <extracomment>After an export that wrote none of its records: no file of it is on the drive</extracomment>
        <translation>No file was written.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer Incomplete</source>
        <extracomment>Title of the screen shown when an export left out records it could not read or export</extracomment>
        <translation>Transfer Incomplete</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 results could not be read and are not in the file</source>
        <comment>%1 is how many results were left out of the export, %2 how many were chosen</comment>
        <translation>%1 of %2 results could not be read and are not in the file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The others are ready for copying from the removable drive.</source>
        <comment>After an export to the transfer drive that left out records; the drive is the one a PC sees over the USB cable</comment>
        <translation>The others are ready for copying from the removable drive.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The others were copied to the USB memory device.</source>
        <comment>After an export to a memory stick that left out records</comment>
        <translation>The others were copied to the USB memory device.</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>Error reading file</source>
        <translation>Error reading file</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Error importing graphs</source>
        <translation>Error importing graphs</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2 sequences in the file were imported</source>
        <comment>%1 is how many sequences of a damaged or cut file were stored, %2 how many the file announces</comment>
        <translation>%1 of %2 sequences in the file were imported</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 results in the file were imported</source>
        <comment>%1 is how many results of a damaged or cut file were stored, %2 how many the file announces</comment>
        <translation>%1 of %2 results in the file were imported</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The others were not imported.</source>
        <comment>After an import that stored only some records of a damaged or cut file</comment>
        <translation>The others were not imported.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results import completed.</source>
        <translation>Results import completed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequences import completed.</source>
        <translation>Sequences import completed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Graph import completed.</source>
        <translation>Reference Graph import completed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Graphs import completed.</source>
        <translation>Reference Graphs import completed.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Import Complete</source>
        <translation>Import Complete</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>%1 of %2 sequences could not be exported and are not in the file</source>
        <comment>%1 is how many sequences were left out of the export, %2 how many there are</comment>
        <translation>%1 of %2 sequences could not be exported and are not in the file</translation>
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
        <translation>USB Memory Stick</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>USB PC Connection</source>
        <translation>USB PC Connection</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export CSV Full</source>
        <translation>Export CSV Full</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export CSV Summary</source>
        <translation>Export CSV Summary</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Test Sequences</source>
        <translation>Export Test Sequences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Results</source>
        <translation>Import Results</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Ref Graph</source>
        <translation>Import Ref Graph</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Test Sequences</source>
        <translation>Import Test Sequences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export VQR</source>
        <translation>Export VQR</translation>
    </message>
</context>
<context>
    <name>ScreenGraphPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenGraphPowerTestRunning.ui" line="+68"/>
        <source>Test Load:</source>
        <translation>Test Load:</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenGraphPowerTestRunning.cpp" line="+37"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Hold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SHOW
DIAGRAM</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Graph Current Test</source>
        <comment>Screen title</comment>
        <translation>Graph Current Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Power Test</source>
        <comment>Screen title</comment>
        <translation>Graph Power Test</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Excess Current</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Test Complete</source>
        <comment>Message: the sweep has reached its last point</comment>
        <translation>Test Complete</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestRunning</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestRunning.ui" line="+67"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Leakage</source>
        <translation>Leakage</translation>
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
        <translation>Fail</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestRunning.cpp" line="+35"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Hold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SHOW
DIAGRAM</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Excess Current</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestSettingsPage1</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage1.ui" line="+26"/>
        <source>HF Leakage Test Settings</source>
        <translation>HF Leakage Test Settings</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ESA SETTINGS</source>
        <translation>ESA SETTINGS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>START DELAY</source>
        <translation>START DELAY</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>TEST TIME</source>
        <translation>TEST TIME</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>ESU CONTROL</source>
        <translation>ESU CONTROL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>D/CYCLE</source>
        <translation>D/CYCLE</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ON TIME</source>
        <translation>ON TIME</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OFF TIME</source>
        <translation>OFF TIME</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>POWER</source>
        <translation>POWER</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage1.cpp" line="+29"/>
        <source>NEXT</source>
        <comment>Soft key: go on to the next settings page</comment>
        <translation>NEXT</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestSettingsPage2</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage2.ui" line="+26"/>
        <source>HF Leakage Test Settings</source>
        <translation>HF Leakage Test Settings</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>SET
LOAD</source>
        <translation>SET
LOAD</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>LEAKAGE
LIMIT</source>
        <translation>LEAKAGE
LIMIT</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage2.cpp" line="+48"/>
        <source>NEXT
CIRCUIT</source>
        <comment>Soft key: step to the next circuit</comment>
        <translation>NEXT
CIRCUIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIAGRAM/
DETAIL</source>
        <comment>Soft key: switch between circuit diagram and details</comment>
        <translation>DIAGRAM/
DETAIL</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+64"/>
        <source>RUN</source>
        <comment>Soft key: start the test</comment>
        <translation>RUN</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>UPDATE</source>
        <comment>Soft key: save the settings into the sequence step</comment>
        <translation>UPDATE</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+122"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Communication Failure</translation>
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
        <translation>Measurement system hardware failure - DAC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <comment>Message key</comment>
        <translation>Ok</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Measurement system hardware failure - ADC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Measurement system hardware failure - ADC</translation>
    </message>
</context>
<context>
    <name>ScreenInfo</name>
    <message>
        <location filename="../ui/framework/ScreenInfo.ui" line="+32"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../ui/framework/ScreenInfo.cpp" line="+13"/>
        <source>Message</source>
        <translation>Message</translation>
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
        <translation>NO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>YES</source>
        <comment>Simple Yes response for generic message</comment>
        <translation>YES</translation>
    </message>
</context>
<context>
    <name>ScreenKeyboard</name>
    <message>
        <location filename="../ui/widgets/ScreenKeyboard.ui" line="+32"/>
        <source>Insert Text</source>
        <translation>Insert Text</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>GREEN Button: OK</source>
        <translation>GREEN Button: OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>RED button: Cancel</source>
        <translation>RED button: Cancel</translation>
    </message>
    <message>
        <location filename="../ui/widgets/ScreenKeyboard.cpp" line="+10"/>
        <source>Insert</source>
        <comment>Key to insert a character</comment>
        <translation>Insert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Key that removes a character</comment>
        <translation>Delete</translation>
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
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>ScreenLanguage</name>
    <message>
        <location filename="../app/setup/ScreenLanguage.cpp" line="+49"/>
        <source>Language</source>
        <comment>Title of the language screen</comment>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Shortcut key that applies the highlighted language</comment>
        <translation>Save</translation>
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
        <translation>Auto Mode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data</source>
        <comment>Menu item</comment>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Setup</translation>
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
        <translation>DATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SETUP</source>
        <comment>Shortcut key for the &apos;Setup&apos; menu item</comment>
        <translation>SETUP</translation>
    </message>
</context>
<context>
    <name>ScreenMeasurementCal</name>
    <message>
        <location filename="../app/service/ScreenMeasurementCal.ui" line="+21"/>
        <source>Measurement Calibration</source>
        <translation>Measurement Calibration</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Attach the unit to the PC via the USB device port and enter the password via a terminal program to continue.  </source>
        <translation>Attach the unit to the PC via the USB device port and enter the password via a terminal program to continue.  </translation>
    </message>
</context>
<context>
    <name>ScreenMeasurementCalPrivate</name>
    <message>
        <location filename="../app/service/ScreenMeasurementCalPrivate.cpp" line="+39"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB Device Controller, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Failed to initialize USB Device Controller, please restart unit&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB serial port, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Failed to initialize USB serial port, please restart unit&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ScreenMemoryUsage</name>
    <message>
        <location filename="../screens/store/ScreenMemoryUsage.ui" line="+8"/>
        <source>Memory Usage</source>
        <translation>Memory Usage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Assets: </source>
        <translation>Number of Assets: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of Test Sequences: </source>
        <translation>Number of Test Sequences: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of Reference Graphs</source>
        <translation>Number of Reference Graphs</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total Memory Used: </source>
        <translation>Total Memory Used: </translation>
    </message>
    <message>
        <location filename="../screens/store/ScreenMemoryUsage.cpp" line="+29"/>
        <source>NEXT</source>
        <translation>NEXT</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Memory Usage Warning</source>
        <comment>Title of the Memory Usage Warning screen</comment>
        <translation>Memory Usage Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning - Memory Usage greater than %1%, data may not be saved correctly</source>
        <translation>Warning - Memory Usage greater than %1%, data may not be saved correctly</translation>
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
        <translation>Choose Type of Power Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous</source>
        <comment>Menu item</comment>
        <translation>Continuous</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graph</source>
        <comment>Menu item</comment>
        <translation>Graph</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>External Load</source>
        <comment>Menu item</comment>
        <translation>External Load</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CONT</source>
        <comment>Soft key: continuous power test</comment>
        <translation>CONT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH</source>
        <comment>Soft key: graph power test</comment>
        <translation>GRAPH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EXT</source>
        <comment>Soft key: external load power test</comment>
        <translation>EXT</translation>
    </message>
</context>
<context>
    <name>ScreenPowerTestSettingsPage1</name>
    <message>
        <location filename="../screens/power/ScreenPowerTestSettingsPage1.ui" line="+35"/>
        <source>Graph Mode Power Test</source>
        <translation>Graph Mode Power Test</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ESA SETTINGS</source>
        <translation>ESA SETTINGS</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>BI POLAR</source>
        <translation>BI POLAR</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>MONO POLAR</source>
        <translation>MONO POLAR</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>START LOAD</source>
        <translation>START LOAD</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>START DELAY</source>
        <translation>START DELAY</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>END LOAD</source>
        <translation>END LOAD</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>TEST POINTS</source>
        <translation>TEST POINTS</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>LOWER LIMIT</source>
        <translation>LOWER LIMIT</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UPPER LIMIT</source>
        <translation>UPPER LIMIT</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>TEST TIME</source>
        <translation>TEST TIME</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>ESU CONTROL</source>
        <translation>ESU CONTROL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>CUT</source>
        <translation>CUT</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>D/CYCLE</source>
        <translation>D/CYCLE</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ON TIME</source>
        <translation>ON TIME</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>OFF TIME</source>
        <translation>OFF TIME</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>HIGH D/CYCLE</source>
        <translation>HIGH D/CYCLE</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>POWER</source>
        <translation>POWER</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenPowerTestSettingsPage1.cpp" line="+31"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram of the test code</comment>
        <translation>SHOW
DIAGRAM</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>GRAPH MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>GRAPH MODE CURRENT TEST SETTINGS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>GRAPH MODE POWER TEST SETTINGS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXTERNAL LOAD MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>EXT. LOAD MODE CURRENT TEST SETTINGS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXTERNAL LOAD MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>EXT. LOAD MODE POWER TEST SETTINGS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CONTINUOUS MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>CONTINUOUS MODE CURRENT TEST SETTINGS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONTINUOUS MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>CONTINUOUS MODE POWER TEST SETTINGS</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>UPDATE</source>
        <comment>Soft key: save the step&apos;s settings</comment>
        <translation>UPDATE</translation>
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
        <translation>REF
GRAPH</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>EXTERNAL LOAD POWER TEST</source>
        <comment>Title of the running external-load test</comment>
        <translation>EXTERNAL LOAD POWER TEST</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>POWER TEST SETTINGS</source>
        <comment>Title of the circuit diagram viewer</comment>
        <translation>POWER TEST SETTINGS</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Measurement system hardware failure - DAC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Measurement system hardware failure - DAC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <comment>Message key</comment>
        <translation>Ok</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Measurement system hardware failure - ADC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Measurement system hardware failure - ADC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Communication Failure</translation>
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
        <translation>START LOAD</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>EXT LOAD</source>
        <comment>Label: resistance of the external load</comment>
        <translation>EXT LOAD</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>LOAD</source>
        <comment>Label: load of the continuous test</comment>
        <translation>LOAD</translation>
    </message>
</context>
<context>
    <name>ScreenRemoteControl</name>
    <message>
        <location filename="../app/service/ScreenRemoteControl.ui" line="+21"/>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Attach the unit to the PC via the USB device port to continue.  </source>
        <translation>Attach the unit to the PC via the USB device port to continue.  </translation>
    </message>
    <message>
        <location filename="../app/service/ScreenRemoteControl.cpp" line="+24"/>
        <source>Remote Control</source>
        <comment>Title of the Remote Control screen</comment>
        <translation>Remote Control</translation>
    </message>
</context>
<context>
    <name>ScreenRemoteControlPrivate</name>
    <message>
        <location filename="../app/service/ScreenRemoteControlPrivate.cpp" line="+26"/>
        <location line="+29"/>
        <location line="+286"/>
        <source>Last Command:</source>
        <translation>Last Command:</translation>
    </message>
    <message>
        <location line="-273"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB Device Controller, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Failed to initialize USB Device Controller, please restart unit&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB serial port, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Failed to initialize USB serial port, please restart unit&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Err: </source>
        <translation>Err: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Command: </source>
        <translation>Invalid Command: </translation>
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
        <translation>Load Bank is already active.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Current: %1mA</source>
        <translation>Current: %1mA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limit: %1mA</source>
        <translation>Limit: %1mA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ** OVER LIMIT **</source>
        <translation> ** OVER LIMIT **</translation>
    </message>
</context>
<context>
    <name>ScreenRestoreFactorySettings</name>
    <message>
        <location filename="../screens/store/ScreenRestoreFactorySettings.ui" line="+8"/>
        <source>Restore Factory Settings</source>
        <translation>Restore Factory Settings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set Default Settings</source>
        <translation>Set Default Settings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Test Sequences</source>
        <translation>Delete Test Sequences</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Reference Graphs</source>
        <translation>Delete Reference Graphs</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Test Results</source>
        <translation>Delete Test Results</translation>
    </message>
    <message>
        <location filename="../screens/store/ScreenRestoreFactorySettings.cpp" line="+24"/>
        <source>RESTORE</source>
        <translation>RESTORE</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Factory Restore</source>
        <comment>Title of the Factory Restore screen</comment>
        <translation>Factory Restore</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to restore factory settings</comment>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected items will be restored to factory settings, you will be required to power down once this step is complete.</source>
        <comment>Informative message shown when about to restore factory settings</comment>
        <translation>The selected items will be restored to factory settings, you will be required to power down once this step is complete.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The settings could not be cleared.</source>
        <translation>The settings could not be cleared.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some test sequences could not be deleted.</source>
        <translation>Some test sequences could not be deleted.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some reference graphs could not be deleted.</source>
        <translation>Some reference graphs could not be deleted.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some test results could not be deleted.</source>
        <translation>Some test results could not be deleted.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The data could not be written to the memory.</source>
        <translation>The data could not be written to the memory.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please turn the power off</source>
        <comment>Main message shown after restore factory settings</comment>
        <translation>Please turn the power off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must turn off the power for the new settings to take effect</source>
        <comment>Informative message shown when after restore factory settings</comment>
        <translation>You must turn off the power for the new settings to take effect</translation>
    </message>
</context>
<context>
    <name>ScreenRunRemTest</name>
    <message>
        <location filename="../screens/tests/ScreenRunRemTest.ui" line="+32"/>
        <source>Run Return Electrode Monitoring Test</source>
        <translation>Run Return Electrode Monitoring Test</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>AUTO UP</source>
        <translation>AUTO UP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UP ALARM</source>
        <translation>UP ALARM</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>MANUAL UP</source>
        <translation>MANUAL UP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SET UP LIMIT</source>
        <translation>SET UP LIMIT</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>AUTO DOWN</source>
        <translation>AUTO DOWN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SET DOWN LIMIT</source>
        <translation>SET DOWN LIMIT</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>MANUAL DOWN</source>
        <translation>MANUAL DOWN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWN ALARM</source>
        <translation>DOWN ALARM</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenRunRemTest.cpp" line="+27"/>
        <source>AUTO
MAN</source>
        <comment>Soft key: the next ramp mode</comment>
        <translation>AUTO
MAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAPTURE
ALARM</source>
        <comment>Soft key: take the resistance at which the ESU raised its alarm</comment>
        <translation>CAPTURE
ALARM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SET
LIMITS</source>
        <comment>Soft key: edit the acceptance window of the alarm points</comment>
        <translation>SET
LIMITS</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>REM calibration failed</source>
        <comment>Message: the REM resistance could not be calibrated</comment>
        <translation>REM calibration failed</translation>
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
        <translation>ALARM LIMIT OHMS</translation>
    </message>
</context>
<context>
    <name>ScreenSelectRefGraph</name>
    <message>
        <location filename="../screens/power/ScreenSelectRefGraph.cpp" line="+10"/>
        <source>Test Sequences</source>
        <comment>Title for the test sequences screen</comment>
        <translation>Test Sequences</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SELECT</source>
        <comment>Soft key: take the highlighted graph</comment>
        <translation>SELECT</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NONE</source>
        <comment>Menu item: no reference graph</comment>
        <translation>NONE</translation>
    </message>
</context>
<context>
    <name>ScreenSetupMenu</name>
    <message>
        <location filename="../app/ScreenSetupMenu.cpp" line="+36"/>
        <source>Setup</source>
        <comment>Title for the setup menu</comment>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Sequences</source>
        <comment>Menu item</comment>
        <translation>Test Sequences</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time / Date</source>
        <comment>Menu item</comment>
        <translation>Time / Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factory Restore</source>
        <comment>Menu item</comment>
        <translation>Factory Restore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About</source>
        <comment>Menu item</comment>
        <translation>About</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEST SEQ</source>
        <comment>Shortcut key for the &apos;Test Sequences&apos; menu item</comment>
        <translation>TEST SEQ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIME</source>
        <comment>Shortcut key for the &apos;Time / Date&apos; menu item</comment>
        <translation>TIME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ABOUT</source>
        <comment>Shortcut key for the &apos;About&apos; menu item</comment>
        <translation>ABOUT</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Display Version: %2
REM Controller Version: %3
Measurement Controller Version: %4

Serial number: %1
</source>
        <comment>Text shown on the about screen.</comment>
        <translation>Display Version: %2
REM Controller Version: %3
Measurement Controller Version: %4

Serial number: %1
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

This Software is based in part on the work of the Qwt project (https://qwt.sourceforge.io)</source>
        <translation>

This Software is based in part on the work of the Qwt project (https://qwt.sourceforge.io)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About</source>
        <comment>Title of the About screen</comment>
        <translation>About</translation>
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
        <translation>DATE:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>TIME:</source>
        <translation>TIME:</translation>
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
        <translation>HF
LEAKAGE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER
TEST</source>
        <comment>Menu item</comment>
        <translation>POWER
TEST</translation>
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
        <translation>Calibration constants corrupt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration data does not match firmware, please upload correct firmware</source>
        <translation>Calibration data does not match firmware, please upload correct firmware</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Communication Failure</source>
        <translation>Communication Failure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to get version numbers</source>
        <translation>Failed to get version numbers</translation>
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
        <translation>UPPER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOWER</source>
        <comment>Soft key: choose the lower reference graph</comment>
        <translation>LOWER</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequences</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequences.cpp" line="+39"/>
        <source>Test Sequences</source>
        <comment>Title for the test sequences screen</comment>
        <translation>Test Sequences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEW</source>
        <comment>Shortcut key for the &apos;New&apos; menu item</comment>
        <translation>NEW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDIT</source>
        <comment>Shortcut key for the &apos;Edit&apos; menu item</comment>
        <translation>EDIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPTION</source>
        <comment>Shortcut key for the &apos;Option&apos; menu item</comment>
        <translation>OPTION</translation>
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
        <translation>Enter new test sequence name</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+14"/>
        <location filename="../screens/auto/ScreenTestSequencesOptions.cpp" line="+131"/>
        <source>Failed to create test sequence: %1</source>
        <translation>Failed to create test sequence: %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Test sequence name already exists: %1</source>
        <translation>Test sequence name already exists: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to open Test Sequence</source>
        <comment>Notice shown when the chosen sequence cannot be opened</comment>
        <translation>Failed to open Test Sequence</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Sequence Too Long</source>
        <comment>Title of the screen shown when a sequence is too long to be copied or renamed</comment>
        <translation>Sequence Too Long</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEdit</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEdit.cpp" line="+49"/>
        <source>Edit Test Sequence</source>
        <comment>Title for the edit test sequence screen</comment>
        <translation>Edit Test Sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADD</source>
        <comment>Shortcut key for the &apos;Add&apos; menu item</comment>
        <translation>ADD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDIT</source>
        <comment>Shortcut key for the &apos;Edit&apos; menu item</comment>
        <translation>EDIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPTIONS</source>
        <comment>Shortcut key for the &apos;Options&apos; menu item</comment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sequence Name: </source>
        <comment>Label of the sequence name above the list</comment>
        <translation>Sequence Name: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence Name:   %1</source>
        <comment>Sequence name above the list</comment>
        <translation>Sequence Name:   %1</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Save changes?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes?</source>
        <comment>Main message shown when about to exit editing a test sequence</comment>
        <translation>Save changes?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to the current test sequence?</source>
        <comment>Informative message shown when about to exit editing a test sequence</comment>
        <translation>Save changes to the current test sequence?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Test Sequence Not Saved</source>
        <comment>Title of the screen shown when a test sequence could not be saved</comment>
        <translation>Test Sequence Not Saved</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save test sequence: %1</source>
        <comment>Main message shown when a test sequence could not be saved; %1 is its name</comment>
        <translation>Failed to save test sequence: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sequence is too long to be stored. Remove some steps and leave again to save it, or answer NO to discard the changes.</source>
        <comment>Informative message shown when a test sequence has too many steps to be saved; NO is the answer to the question &quot;Save changes?&quot;</comment>
        <translation>The sequence is too long to be stored. Remove some steps and leave again to save it, or answer NO to discard the changes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The changes are kept in the editor. Free some memory and leave again to save them, or answer NO to discard them.</source>
        <comment>Informative message shown when a test sequence could not be saved; NO is the answer to the question &quot;Save changes?&quot;</comment>
        <translation>The changes are kept in the editor. Free some memory and leave again to save them, or answer NO to discard them.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditAdd</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditAdd.cpp" line="+23"/>
        <source>Select Test to Add</source>
        <comment>Title for the add test menu</comment>
        <translation>Select Test to Add</translation>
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
        <translation>POW</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditAddPower</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditAddPower.cpp" line="+20"/>
        <source>Select Power Test to Add</source>
        <comment>Title for the add power test menu</comment>
        <translation>Select Power Test to Add</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CONT</source>
        <comment>Shortcut key for the &apos;Cont&apos; menu item</comment>
        <translation>CONT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH</source>
        <comment>Shortcut key for the &apos;graph&apos; menu item</comment>
        <translation>GRAPH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXT</source>
        <comment>Shortcut key for the &apos;ext&apos; menu item</comment>
        <translation>EXT</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditOptions</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditOptions.cpp" line="+32"/>
        <source>Test Options</source>
        <comment>Title for the test options menu</comment>
        <translation>Test Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Menu item</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <comment>Menu item</comment>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Shortcut key for the &apos;Delete&apos; menu item</comment>
        <translation>DELETE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COPY</source>
        <comment>Shortcut key for the &apos;Copy&apos; menu item</comment>
        <translation>COPY</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Delete Test?</source>
        <comment>Title of the delete test sequence screen</comment>
        <translation>Delete Test?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test</comment>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete the current test from the test sequence</source>
        <comment>Informative message shown when about to delete a test</comment>
        <translation>This will delete the current test from the test sequence</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesOptions</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesOptions.cpp" line="-94"/>
        <source>Delete</source>
        <comment>Menu item</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <comment>Menu item</comment>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <comment>Menu item</comment>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Shortcut key for the &apos;Delete&apos; menu item</comment>
        <translation>DELETE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COPY</source>
        <comment>Shortcut key for the &apos;Copy&apos; menu item</comment>
        <translation>COPY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RENAME</source>
        <comment>Shortcut key for the &apos;Rename&apos; menu item</comment>
        <translation>RENAME</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Delete Test Sequence?</source>
        <comment>Title of the delete test sequence screen</comment>
        <translation>Delete Test Sequence?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test sequence</comment>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This will delete test sequence %1</source>
        <comment>Informative message shown when about to delete a test sequence</comment>
        <translation>This will delete test sequence %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete test sequence: %1</source>
        <comment>Message shown when a test sequence could not be deleted; %1 is its name</comment>
        <translation>Failed to delete test sequence: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unable to copy test sequence</source>
        <translation>Unable to copy test sequence</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test sequence name already exists: %1</source>
        <translation>Test sequence name already exists: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to rename test sequence: %1</source>
        <comment>Message shown when a test sequence could not be renamed; %1 is its old name</comment>
        <translation>Failed to rename test sequence: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The sequence is too long to be stored. Edit it to remove some steps.</source>
        <comment>Informative text under the message of a copy or rename refused because the sequence has too many steps</comment>
        <translation>The sequence is too long to be stored. Edit it to remove some steps.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDate</name>
    <message>
        <location filename="../app/setup/ScreenTimeDate.ui" line="+9"/>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Date Format:</source>
        <translation>Date Format:</translation>
    </message>
    <message>
        <location filename="../app/setup/ScreenTimeDate.cpp" line="+14"/>
        <source>SAVE</source>
        <comment>Saves the current date, time and their formats</comment>
        <translation>SAVE</translation>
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
        <translation>User Test</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
</context>
<context>
    <name>ScreenViewData</name>
    <message>
        <location filename="../screens/data/ScreenViewData.ui" line="+9"/>
        <source>View Data</source>
        <translation>View Data</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Asset</source>
        <translation>Asset</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenViewData.cpp" line="+27"/>
        <source>VIEW</source>
        <translation>VIEW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TRANSFER</source>
        <translation>TRANSFER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SORT</source>
        <translation>SORT</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataAssetDetails</name>
    <message>
        <location filename="../screens/data/ScreenViewDataAssetDetails.ui" line="+8"/>
        <source>Asset Details</source>
        <translation>Asset Details</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset ID:</source>
        <translation>Asset ID:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tested On:</source>
        <translation>Tested On:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test
Sequence:</source>
        <translation>Test
Sequence:</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenViewDataAssetDetails.cpp" line="+29"/>
        <source>Results</source>
        <comment>results softkey</comment>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test
Seq</source>
        <comment>test seq softkey</comment>
        <translation>Test
Seq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Delete softkey</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Result Damaged</source>
        <comment>Title of the screen shown for a stored result whose file is damaged</comment>
        <translation>Result Damaged</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of this result is damaged. Its readings cannot be shown.</source>
        <comment>Shown instead of the readings of a stored result whose bytes do not add up</comment>
        <translation>The file of this result is damaged. Its readings cannot be shown.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Delete Test Result?</source>
        <comment>Title of the delete test result screen</comment>
        <translation>Delete Test Result?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test result</comment>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete the current test result</source>
        <comment>Informative message shown when about to delete a test result</comment>
        <translation>This will delete the current test result</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Test Result</source>
        <comment>Title of the screen shown when a test result could not be deleted</comment>
        <translation>Delete Test Result</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete test result</source>
        <comment>Main message shown when a test result could not be deleted</comment>
        <translation>Failed to delete test result</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataContPowerTestResult</name>
    <message>
        <location filename="../screens/power/ScreenViewDataContPowerTestResult.ui" line="+26"/>
        <source>CONTINUOUS POWER TEST</source>
        <translation>CONTINUOUS POWER TEST</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Power</source>
        <translation>Rms Power</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Current</source>
        <translation>Rms Current</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Voltage</source>
        <translation>Rms Voltage</translation>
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
        <translation>Peak Voltage</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>P to P Voltage</source>
        <translation>P to P Voltage</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Crest Factor</source>
        <translation>Crest Factor</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenViewDataContPowerTestResult.cpp" line="+20"/>
        <location line="+12"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Continuous Power Test</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+12"/>
        <source>External Power Test</source>
        <comment>Screen title</comment>
        <translation>External Power Test</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Continuous Current Test</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>External Current Test</source>
        <comment>Screen title</comment>
        <translation>External Current Test</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataGraphPowerTestResult</name>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResult.ui" line="+68"/>
        <source>Test Load:</source>
        <translation>Test Load:</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResult.cpp" line="+71"/>
        <source>Graph Current Test</source>
        <comment>Screen title</comment>
        <translation>Graph Current Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Power Test</source>
        <comment>Screen title</comment>
        <translation>Graph Power Test</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataGraphPowerTestResultPrivate</name>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResultPrivate.cpp" line="+19"/>
        <source>ESU Power</source>
        <comment>Label: the power setting of the stored test</comment>
        <translation>ESU Power</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataHFLeakageTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataHFLeakageTestResult.ui" line="+46"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leakage</source>
        <translation>Leakage</translation>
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
        <translation>Pass</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Uploaded</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Damaged</source>
        <extracomment>Status of a stored result whose file is damaged: its bytes do not add up</extracomment>
        <translation>Damaged</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataRemTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataRemTestResult.ui" line="+32"/>
        <source>REM Test Result</source>
        <translation>REM Test Result</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>UP RESULT</source>
        <translation>UP RESULT</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>DOWN RESULT</source>
        <translation>DOWN RESULT</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataTestResults</name>
    <message>
        <location filename="../screens/data/ScreenViewDataTestResults.cpp" line="+71"/>
        <source>Test Results</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VIEW</source>
        <translation>VIEW</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Sequence Name:   %1</source>
        <translation>Sequence Name:   %1</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Sequence Name: </source>
        <translation>Sequence Name: </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Skipped</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataTestSequences</name>
    <message>
        <location filename="../screens/auto/ScreenViewDataTestSequences.cpp" line="+31"/>
        <source>VIEW</source>
        <comment>Shortcut key for the &apos;View&apos; menu item</comment>
        <translation>VIEW</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataUserTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataUserTestResult.ui" line="+32"/>
        <source>User Test</source>
        <translation>User Test</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
</context>
<context>
    <name>TestResultManager</name>
    <message>
        <location filename="../store/ApplianceCsvExport.cpp" line="+60"/>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ohms</source>
        <translation>ohms</translation>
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
        <translation>CUT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MONOPOLAR</source>
        <translation>MONOPOLAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BIPOLAR</source>
        <translation>BIPOLAR</translation>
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
      Space</translation>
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
      Space</translation>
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
      Space</translation>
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
      Space</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Space</source>
        <comment>This should be exactly the same as the word specified in the keyboards</comment>
        <translation>Space</translation>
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
        <translation>Class I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class II</source>
        <comment>Type Class 2 equipment class</comment>
        <translation>Class II</translation>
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
        <translation>Reversed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Normal mains polarity</comment>
        <translation>Normal</translation>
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
        <translation>Type B</translation>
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
        <translation>Type BF</translation>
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
        <translation>Type CF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Zk::ResultACDCString</name>
    <message>
        <location line="-24"/>
        <source>AC/DC combined</source>
        <comment>Both AC and DC tests performed or the tests AC/DC has no meaning in this context</comment>
        <translation>AC/DC combined</translation>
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
        <translation>Earth O/C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Reversed</source>
        <comment>SIP/SOP reversed polarity single fault condition</comment>
        <translation>Source Reversed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neutral O/C</source>
        <comment>Neutral open circuit single fault condition</comment>
        <translation>Neutral O/C</translation>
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
        <translation>Deleted</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pass</source>
        <comment>The result is a pass</comment>
        <translation>Pass</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fail</source>
        <comment>The result is a fail</comment>
        <translation>Fail</translation>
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
        <translation>Alert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <comment>There are no results because the asset has been uploaded without results</comment>
        <translation>Uploaded</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Zk::TestModeString</name>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <comment>A manual test</comment>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semi-automatic</source>
        <comment>A Semi-automatic test</comment>
        <translation>Semi-automatic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <comment>A fully automatic test</comment>
        <translation>Automatic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Zk::TestTypeString</name>
    <message>
        <location line="-40"/>
        <source>Visual Only</source>
        <comment>A visual inspection test</comment>
        <translation>Visual Only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full test</source>
        <comment>A full electrical test</comment>
        <translation>Full test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <comment>Unrecognised test type</comment>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Zk::VqrTestElementDetails</name>
    <message>
        <location filename="../records/ZkVqrTestElementDetails.cpp" line="+45"/>
        <source>Visual Test</source>
        <translation>Visual Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond</source>
        <translation>Earth Bond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond Negative</source>
        <translation>Earth Bond Negative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond 25A</source>
        <translation>Earth Bond 25A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation EUT 250V</source>
        <translation>Insulation EUT 250V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation EUT 500V</source>
        <translation>Insulation EUT 500V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation AP 250V</source>
        <translation>Insulation AP 250V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation AP 500V</source>
        <translation>Insulation AP 500V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation Applied Parts Mains 250V</source>
        <translation>Insulation Applied Parts Mains 250V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation Applied Parts Mains 500V</source>
        <translation>Insulation Applied Parts Mains 500V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (Direct)</source>
        <translation>Earth Leakage (Direct)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (NFPA99)</source>
        <translation>Earth Leakage (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (AS/NZS 3551)</source>
        <translation>Earth Leakage (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (AS/NZS 3200)</source>
        <translation>Earth Leakage (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enclosure Leakage (60601)</source>
        <translation>Enclosure Leakage (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chassis Leakage (NFPA99)</source>
        <translation>Chassis Leakage (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enclosure Leakage (AS/NZS 3200)</source>
        <translation>Enclosure Leakage (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Direct)</source>
        <translation>Equipment Leakage (Direct)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Alternative)</source>
        <translation>Equipment Leakage (Alternative)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applied Part Leakage (Direct)</source>
        <translation>Applied Part Leakage (Direct)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applied Part Leakage (Alternative)</source>
        <translation>Applied Part Leakage (Alternative)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage (60601)</source>
        <translation>Patient Leakage (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage (NFPA99)</source>
        <translation>Patient Leakage (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Differential)</source>
        <translation>Equipment Leakage (Differential)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applied Part Leakage (AS/NZS 3551)</source>
        <translation>Applied Part Leakage (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage (AS / NZS 3200)</source>
        <translation>Patient Leakage (AS / NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage F Type (60601)</source>
        <translation>Patient Leakage F Type (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage F Type (NFPA 99)</source>
        <translation>Patient Leakage F Type (NFPA 99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mains Contact Current (AS/NZS 3551)</source>
        <translation>Mains Contact Current (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage F Type (AS / NZS 3200)</source>
        <translation>Patient Leakage F Type (AS / NZS 3200)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Auxiliary Leakage (60601)</source>
        <translation>Patient Auxiliary Leakage (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Auxiliary AP-AP</source>
        <translation>Patient Auxiliary AP-AP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Auxiliary Applied Part to All Leakage</source>
        <translation>Patient Auxiliary Applied Part to All Leakage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Auxiliary Leakage (AS/NZS 3200)</source>
        <translation>Patient Auxiliary Leakage (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Test</source>
        <translation>Load Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC Wiring Test</source>
        <translation>IEC Wiring Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Live Voltage</source>
        <translation>Live Voltage</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Load Current</source>
        <translation>Load Current</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Voltage</source>
        <translation>Neutral Voltage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NIBP Leak Test</source>
        <translation>NIBP Leak Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Pop-off Test</source>
        <translation>NIBP Pop-off Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP settings (O-curve)</source>
        <translation>NIBP settings (O-curve)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Simulation</source>
        <translation>NIBP Simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Monitor Type</source>
        <translation>SPO2 Monitor Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Start Simulation</source>
        <translation>SPO2 Start Simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Start Chronometer Test</source>
        <translation>SPO2 Start Chronometer Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Chronometer Test</source>
        <translation>SPO2 Chronometer Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 End Chronometer Test</source>
        <translation>SPO2 End Chronometer Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Test Settings</source>
        <translation>NIBP Test Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP02 Test Settings</source>
        <translation>SP02 Test Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Test Settings</source>
        <translation>Patient Test Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start All Tests</source>
        <translation>Start All Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Static Pressure Test</source>
        <translation>NIBP Static Pressure Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Stop Static Pressure Test</source>
        <translation>NIBP Stop Static Pressure Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IBP Static Test</source>
        <translation>IBP Static Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance Wave Test</source>
        <translation>Performance Wave Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REM Test</source>
        <translation>REM Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF Leakage Test</source>
        <translation>HF Leakage Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Continuous Power Test</source>
        <translation>Continuous Power Test</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Graph Power Test</source>
        <translation>Graph Power Test</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>External Load Power Test</source>
        <translation>External Load Power Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Current Test</source>
        <translation>Continuous Current Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Current Test</source>
        <translation>Graph Current Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Load Current Test</source>
        <translation>External Load Current Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Test</source>
        <translation>User Test</translation>
    </message>
</context>
</TS>
