<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>FindDevicesScreen</name>
    <message>
        <location filename="../screens/data/FindDevicesScreen.cpp" line="+13"/>
        <source>Searching for devices...</source>
        <comment>Title shown when searching for bluetooth devices</comment>
        <translation>Ricerca dispositivi...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search complete</source>
        <comment>Title shown when search is complete</comment>
        <translation>Ricerca completata</translation>
    </message>
</context>
<context>
    <name>GraphTableAndPlotFrame</name>
    <message>
        <location filename="../screens/power/GraphTableAndPlotFrame.cpp" line="+53"/>
        <source>Ohms</source>
        <comment>Table header: load column</comment>
        <translation>Ohm</translation>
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
picco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
P to P</source>
        <comment>Table header: peak-to-peak voltage column</comment>
        <translation>V
pp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CF</source>
        <comment>Table header: crest factor column</comment>
        <translation>FC</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ohms</source>
        <comment>Plot axis title: load</comment>
        <translation>Ohm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Power</source>
        <comment>Plot curve of the measured points</comment>
        <translation>Potenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Limit</source>
        <comment>Plot curve</comment>
        <translation>Limite superiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower Limit</source>
        <comment>Plot curve</comment>
        <translation>Limite inferiore</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>SHOW
DATA</source>
        <comment>Soft key: show the table of the points</comment>
        <translation>MOSTRA
DATI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
GRAPH</source>
        <comment>Soft key: show the plot of the points</comment>
        <translation>MOSTRA
GRAFICO</translation>
    </message>
</context>
<context>
    <name>HFLeakageTestDetails</name>
    <message>
        <location filename="../device/HFLeakageTestDetails.cpp" line="+18"/>
        <source>MEASUREMENT OF OUTPUT POWER BI-POLAR OUTPUT</source>
        <translation>MISURA DELLA POTENZA EROGATA DALL&apos;USCITA BIPOLARE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF OUTPUT POWER MONO-POLAR OUTPUT</source>
        <translation>MISURA DELLA POTENZA EROGATA DALL&apos;USCITA MONOPOLARE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT FROM A BIPOLAR ELECTRODE</source>
        <translation>MISURA DELLA CORRENTE DI DISPERSIONE AF DA UN ELETTRODO BIPOLARE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE ISOLATED FROM EARTH AT HIGH FREQUENCY</source>
        <translation>MISURA DELLA CORRENTE DI DISPERSIONE AF CON ELETTRODO NEUTRO ISOLATO DA TERRA AD ALTA FREQUENZA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD FROM ACTIVE ELECTRODE TO EARTH</source>
        <translation>MISURA DELLA CORRENTE DI DISPERSIONE AF CON ELETTRODO NEUTRO RIFERITO A TERRA E CARICO TRA ELETTRODO ATTIVO E TERRA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD BETWEEN ELECTRODES</source>
        <translation>MISURA DELLA CORRENTE DI DISPERSIONE AF CON ELETTRODO NEUTRO RIFERITO A TERRA E CARICO TRA GLI ELETTRODI</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>USER SET LOAD RESISTANCE</source>
        <translation>RESISTENZA DI CARICO IMPOSTATA DALL&apos;UTENTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EARTH ISOLATED ESU</source>
        <translation>ELETTROBISTURI ISOLATO DA TERRA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EARTH REFERENCED ESU</source>
        <translation>ELETTROBISTURI RIFERITO A TERRA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BI-POLAR ELECTRODE</source>
        <translation>ELETTRODO BIPOLARE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BIPOLAR ELECTRODE</source>
        <translation>ELETTRODO BIPOLARE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MONO-POLAR ELECTRODE</source>
        <translation>ELETTRODO MONOPOLARE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BIPOLAR</source>
        <translation>BIPOLARE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MONOPOLAR</source>
        <translation>MONOPOLARE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CUT</source>
        <translation>TAGLIO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BOTH ELECTRODES</source>
        <translation>ENTRAMBI GLI ELETTRODI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACTIVE AND NEUTRAL ELECTRODE</source>
        <translation>ELETTRODO ATTIVO E NEUTRO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIRST ELECTRODE</source>
        <translation>PRIMO ELETTRODO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ELECTRODE</source>
        <translation>SECONDO ELETTRODO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACTIVE ELECTRODE</source>
        <translation>ELETTRODO ATTIVO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEUTRAL ELECTRODE</source>
        <translation>ELETTRODO NEUTRO</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>TEST CODE %1</source>
        <translation>CODICE PROVA %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IEC 601-2-2 part 1 FIGURE %1</source>
        <translation>IEC 601-2-2 parte 1 FIGURA %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <location filename="../ui/framework/MessageWidget.ui" line="+17"/>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>ResultStatusLine</name>
    <message>
        <location filename="../screens/tests/ResultStatusLine.cpp" line="+9"/>
        <source>Pass</source>
        <comment>Verdict of a test</comment>
        <translation>Superato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail</source>
        <comment>Verdict of a test</comment>
        <translation>Non superato</translation>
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
        <translation>Impostazioni prova potenza</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+27"/>
        <source>Test Stopped</source>
        <comment>Message: the operator stopped the test</comment>
        <translation>Prova interrotta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Test Complete</source>
        <comment>Message: the test time has run out</comment>
        <translation>Prova completata</translation>
    </message>
</context>
<context>
    <name>ScreenAbortFailMenu</name>
    <message>
        <location filename="../screens/auto/ScreenAbortFailMenu.cpp" line="+22"/>
        <source>Abort Fail Menu</source>
        <comment>Title for the Abort Fail Menu</comment>
        <translation>Prova interrotta/non superata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Test</source>
        <comment>Menu item</comment>
        <translation>Riavvia prova</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart Test Sequence</source>
        <comment>Menu item</comment>
        <translation>Riavvia sequenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Test</source>
        <comment>Menu item</comment>
        <translation>Prova successiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End Test Sequence (Save Results)</source>
        <comment>Menu item</comment>
        <translation>Termina sequenza (salva)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort Test Sequence (Don&apos;t Save)</source>
        <comment>Menu item</comment>
        <translation>Interrompi (non salvare)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RESTART
TEST</source>
        <comment>Shortcut key for the &apos;Restart Test&apos; menu item</comment>
        <translation>RIAVVIA
PROVA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEXT
TEST</source>
        <comment>Shortcut key for the &apos;Next Test&apos; menu item</comment>
        <translation>PROVA
SUCC.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ABORT
SEQ</source>
        <comment>Shortcut key for the &apos;Abort Sequence&apos; menu item</comment>
        <translation>INTERR.
SEQ.</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeAssetId</name>
    <message>
        <location filename="../screens/auto/ScreenAutoModeAssetId.ui" line="+9"/>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asset ID:</source>
        <translation>ID apparecchio:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Test Sequence:</source>
        <translation>Sequenza di prova:</translation>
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
        <translation>Sequenza di prova troppo lunga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results of this sequence would be too large to store. Edit the sequence to remove some steps.</source>
        <comment>Shown when the chosen sequence is too long to be run</comment>
        <translation>I risultati della prova di questa sequenza sarebbero troppo grandi per essere salvati. Modificare la sequenza per eliminare alcune prove.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Failed to open Test Sequence</source>
        <translation>Impossibile aprire la sequenza di prova</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Invalid Test Sequence</source>
        <translation>Sequenza di prova non valida</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to save Test Results</source>
        <translation>Impossibile salvare i risultati</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeContPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenAutoModeContPowerTestRunning.cpp" line="+60"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Prova corrente in continuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Prova potenza in continuo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External Load Current Test</source>
        <comment>Screen title</comment>
        <translation>Prova corrente carico esterno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Load Power Test</source>
        <comment>Screen title</comment>
        <translation>Prova potenza carico esterno</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeHFLeakageTestRunning</name>
    <message>
        <location filename="../screens/tests/ScreenAutoModeHFLeakageTestRunning.cpp" line="+28"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>MOSTRA
SCHEMA</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeRunRemTest</name>
    <message>
        <location filename="../screens/tests/ScreenAutoModeRunRemTest.cpp" line="+22"/>
        <source>Auto Mode REM Test</source>
        <comment>Screen title</comment>
        <translation>Prova REM automatica</translation>
    </message>
</context>
<context>
    <name>ScreenAutoRemTestSettings</name>
    <message>
        <location filename="../screens/tests/ScreenAutoRemTestSettings.ui" line="+35"/>
        <source>REM Test Settings</source>
        <translation>Impostazioni prova REM</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>SET UP LIMIT</source>
        <translation>LIMITE SUP.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SET DOWN LIMIT</source>
        <translation>LIMITE INF.</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenAutoRemTestSettings.cpp" line="+12"/>
        <source>UPDATE</source>
        <comment>Soft key: keep the limits in the sequence step</comment>
        <translation>AGGIORN.</translation>
    </message>
</context>
<context>
    <name>ScreenBase</name>
    <message>
        <location filename="../ui/framework/ScreenBase.ui" line="+32"/>
        <source>Screen Base</source>
        <translation>Schermata base</translation>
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
        <translation>CERCA</translation>
    </message>
</context>
<context>
    <name>ScreenBluetoothFavourites</name>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavourites.ui" line="+9"/>
        <source>BT Favourites</source>
        <translation>Preferiti BT</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bar Code:</source>
        <translation>Lettore codici:</translation>
    </message>
</context>
<context>
    <name>ScreenBluetoothFavouritesPrivate</name>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavouritesPrivate.cpp" line="+11"/>
        <source>Select Computer</source>
        <comment>Title shown when choosing the bluetooth computer</comment>
        <translation>Seleziona computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Bar Code Scanner</source>
        <comment>Title shown when choosing the bar code scanner</comment>
        <translation>Seleziona lettore codici</translation>
    </message>
</context>
<context>
    <name>ScreenComboMenu</name>
    <message>
        <location filename="../ui/framework/ScreenComboMenu.cpp" line="+11"/>
        <source>SELECT</source>
        <comment>Generic combo box select button text</comment>
        <translation>SCEGLI</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 (Empty)</source>
        <comment>Title when the combo box has no items. %1 in the former title</comment>
        <translation>%1 (vuoto)</translation>
    </message>
</context>
<context>
    <name>ScreenContPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenContPowerTestRunning.ui" line="+26"/>
        <source>CONTINUOUS POWER TEST</source>
        <translation>PROVA POTENZA IN CONTINUO</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ohms</source>
        <translation>ohm</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Power</source>
        <translation>Potenza RMS</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Current</source>
        <translation>Corrente RMS</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Voltage</source>
        <translation>Tensione RMS</translation>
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
        <translation>V di picco</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Peak to Peak</source>
        <translation>V picco-picco</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Crest Factor</source>
        <translation>F. di cresta</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenContPowerTestRunning.cpp" line="+23"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>MOSTRA
SCHEMA</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Prova corrente in continuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Prova potenza in continuo</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Corrente eccessiva</translation>
    </message>
</context>
<context>
    <name>ScreenDataMenu</name>
    <message>
        <location filename="../screens/data/ScreenDataMenu.cpp" line="+25"/>
        <source>Data</source>
        <comment>Title for the Data menu</comment>
        <translation>Dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Data</source>
        <comment>Menu item</comment>
        <translation>Visualizza dati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transfer Data</source>
        <comment>Menu item</comment>
        <translation>Trasferisci dati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BT Favourites</source>
        <comment>Menu item</comment>
        <translation>Preferiti BT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VIEW</source>
        <comment>Shortcut key for &apos;View Data&apos; menu item</comment>
        <translation>VEDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TRANSFER</source>
        <comment>Shortcut key for &apos;Transfer Data&apos; menu item</comment>
        <translation>TRASF.</translation>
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
        <translation>Trasferimento dati</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Number of Assets:</source>
        <translation>Numero di apparecchi:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>USB - PC</source>
        <translation>USB - PC</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Operation:</source>
        <translation>Operazione:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Export - VQR</source>
        <translation>Esporta - VQR</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenDataTransfer.cpp" line="+103"/>
        <source>OPERATION</source>
        <extracomment>Shortcut key for choosing the transfer operation</extracomment>
        <translation>OPERAZ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PORT</source>
        <extracomment>Shortcut key for choosing the drive of the transfer</extracomment>
        <translation>PORTA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>START</source>
        <extracomment>Shortcut key for starting the transfer</extracomment>
        <translation>AVVIA</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Error opening USB Memory Drive</source>
        <translation>Errore nell&apos;apertura della chiavetta USB</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+156"/>
        <source>Error opening Internal Drive</source>
        <translation>Errore nell&apos;apertura dell&apos;unità interna</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+74"/>
        <source>Error opening External Drive</source>
        <translation>Errore nell&apos;apertura dell&apos;unità esterna</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+2"/>
        <source>Import Data</source>
        <translation>Importa dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attach the unit to a PC via a USB cable and copy the data file to the removable drive that appears.  
 Then press Ok</source>
        <translation>Collegare lo strumento a un PC con un cavo USB e copiare il file dei dati sull&apos;unità rimovibile che compare.  
 Quindi premere OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error copying files</source>
        <translation>Errore nella copia dei file</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Transfer Ready</source>
        <translation>Trasferimento pronto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequences ready for copying.
Attach the unit to a Pc via a USB cable and copy the sequences file from the removable drive that appears.</source>
        <translation>Sequenze pronte per la copia.
Collegare lo strumento a un PC con un cavo USB e copiare il file delle sequenze dall&apos;unità rimovibile che compare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Results ready for copying.
Attach the unit to a Pc via a USB cable and copy the results file from the removable drive that appears.</source>
        <translation>Risultati pronti per la copia.
Collegare lo strumento a un PC con un cavo USB e copiare il file dei risultati dall&apos;unità rimovibile che compare.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Transfer Complete</source>
        <translation>Trasferimento completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sequences have been successfully copied to the USB memory device</source>
        <translation>Le sequenze sono state copiate sulla memoria USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results have been successfully copied to the USB memory device</source>
        <translation>I risultati sono stati copiati sulla memoria USB</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Transfer Failed</source>
        <extracomment>Title of the screen shown when an export wrote none of its records and left no file</extracomment>
        <translation>Trasferimento non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the sequences could be exported</source>
        <comment>Every stored sequence was left out of the export</comment>
        <translation>Non è stato possibile esportare nessuna sequenza di prova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the chosen results could be read</source>
        <comment>Every result chosen for the export was left out of it</comment>
        <translation>Non è stato possibile leggere nessuno dei risultati scelti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No file was written.</source>
        <extracomment>After an export that wrote none of its records: no file of it is on the drive</extracomment>
        <translation>Non è stato scritto alcun file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer Incomplete</source>
        <extracomment>Title of the screen shown when an export left out records it could not read or export</extracomment>
        <translation>Trasferimento incompleto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 results could not be read and are not in the file</source>
        <comment>%1 is how many results were left out of the export, %2 how many were chosen</comment>
        <translation>Risultati illeggibili, assenti dal file: %1&#xa0;su&#xa0;%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The others are ready for copying from the removable drive.</source>
        <comment>After an export to the transfer drive that left out records; the drive is the one a PC sees over the USB cable</comment>
        <translation>Il resto è pronto per la copia dall&apos;unità rimovibile.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The others were copied to the USB memory device.</source>
        <comment>After an export to a memory stick that left out records</comment>
        <translation>Il resto è stato copiato sulla memoria USB.</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>Error reading file</source>
        <translation>Errore nella lettura del file</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Error importing graphs</source>
        <translation>Errore nell&apos;importazione dei grafici di riferimento</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2 sequences in the file were imported</source>
        <comment>%1 is how many sequences of a damaged or cut file were stored, %2 how many the file announces</comment>
        <translation>Sequenze importate dal file: %1&#xa0;su&#xa0;%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 results in the file were imported</source>
        <comment>%1 is how many results of a damaged or cut file were stored, %2 how many the file announces</comment>
        <translation>Risultati importati dal file: %1&#xa0;su&#xa0;%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The others were not imported.</source>
        <comment>After an import that stored only some records of a damaged or cut file</comment>
        <translation>Il resto non è stato importato.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results import completed.</source>
        <translation>Importazione dei risultati completata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequences import completed.</source>
        <translation>Importazione delle sequenze completata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Graph import completed.</source>
        <translation>Importazione del grafico di riferimento completata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Graphs import completed.</source>
        <translation>Importazione dei grafici di riferimento completata.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Import Complete</source>
        <translation>Importazione completata</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>%1 of %2 sequences could not be exported and are not in the file</source>
        <comment>%1 is how many sequences were left out of the export, %2 how many there are</comment>
        <translation>Sequenze non esportabili, assenti dal file: %1&#xa0;su&#xa0;%2</translation>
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
        <translation>Chiavetta USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>USB PC Connection</source>
        <translation>Connessione USB PC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export CSV Full</source>
        <translation>Esporta CSV completo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export CSV Summary</source>
        <translation>Esporta CSV riepilogo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Test Sequences</source>
        <translation>Esporta sequenze di prova</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Results</source>
        <translation>Importa risultati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Ref Graph</source>
        <translation>Importa grafici rif.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Test Sequences</source>
        <translation>Importa sequenze di prova</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export VQR</source>
        <translation>Esporta VQR</translation>
    </message>
</context>
<context>
    <name>ScreenGraphPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenGraphPowerTestRunning.ui" line="+68"/>
        <source>Test Load:</source>
        <translation>Carico:</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenGraphPowerTestRunning.cpp" line="+37"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>MOSTRA
SCHEMA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Graph Current Test</source>
        <comment>Screen title</comment>
        <translation>Prova corrente con grafico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Power Test</source>
        <comment>Screen title</comment>
        <translation>Prova potenza con grafico</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Corrente eccessiva</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Test Complete</source>
        <comment>Message: the sweep has reached its last point</comment>
        <translation>Prova completata</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestRunning</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestRunning.ui" line="+67"/>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ohms</source>
        <translation>ohm</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Leakage</source>
        <translation>Dispersione</translation>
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
        <translation>Limite</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Fail</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestRunning.cpp" line="+35"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>MOSTRA
SCHEMA</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Corrente eccessiva</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestSettingsPage1</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage1.ui" line="+26"/>
        <source>HF Leakage Test Settings</source>
        <translation>Impostazioni prova dispersione AF</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ESA SETTINGS</source>
        <translation>IMPOST. ESA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>START DELAY</source>
        <translation>RITARDO AVVIO</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>TEST TIME</source>
        <translation>DURATA PROVA</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>ESU CONTROL</source>
        <translation>CONTROLLO ESU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>D/CYCLE</source>
        <translation>DUTY CYCLE</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ON TIME</source>
        <translation>TEMPO ON</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OFF TIME</source>
        <translation>TEMPO OFF</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>POWER</source>
        <translation>POTENZA</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage1.cpp" line="+29"/>
        <source>NEXT</source>
        <comment>Soft key: go on to the next settings page</comment>
        <translation>AVANTI</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestSettingsPage2</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage2.ui" line="+26"/>
        <source>HF Leakage Test Settings</source>
        <translation>Impostazioni prova dispersione AF</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>SET
LOAD</source>
        <translation>IMPOSTA
CARICO</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>LEAKAGE
LIMIT</source>
        <translation>LIMITE
DISPERS.</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage2.cpp" line="+48"/>
        <source>NEXT
CIRCUIT</source>
        <comment>Soft key: step to the next circuit</comment>
        <translation>CIRCUITO
SUCC.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIAGRAM/
DETAIL</source>
        <comment>Soft key: switch between circuit diagram and details</comment>
        <translation>SCHEMA/
DETTAGLI</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+64"/>
        <source>RUN</source>
        <comment>Soft key: start the test</comment>
        <translation>AVVIA</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>UPDATE</source>
        <comment>Soft key: save the settings into the sequence step</comment>
        <translation>AGGIORN.</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+122"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Errore di comunicazione</translation>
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
        <translation>Guasto hardware del sistema di misura - DAC</translation>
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
        <translation>Guasto hardware del sistema di misura - ADC</translation>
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
        <translation>Messaggio</translation>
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
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>ScreenKeyboard</name>
    <message>
        <location filename="../ui/widgets/ScreenKeyboard.ui" line="+32"/>
        <source>Insert Text</source>
        <translation>Inserisci testo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>GREEN Button: OK</source>
        <translation>Tasto VERDE: OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>RED button: Cancel</source>
        <translation>Tasto ROSSO: Annulla</translation>
    </message>
    <message>
        <location filename="../ui/widgets/ScreenKeyboard.cpp" line="+10"/>
        <source>Insert</source>
        <comment>Key to insert a character</comment>
        <translation>Inserisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Key that removes a character</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <comment>Key that toggles between upper and lower case keyboard</comment>
        <translation>Maiusc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <comment>Key that toggles between alpabet and qwerty keyboards</comment>
        <translation>Tastiera</translation>
    </message>
</context>
<context>
    <name>ScreenLanguage</name>
    <message>
        <location filename="../app/setup/ScreenLanguage.cpp" line="+49"/>
        <source>Language</source>
        <comment>Title of the language screen</comment>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Shortcut key that applies the highlighted language</comment>
        <translation>Salva</translation>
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
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data</source>
        <comment>Menu item</comment>
        <translation>Dati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Impostazioni</translation>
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
        <translation>DATI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SETUP</source>
        <comment>Shortcut key for the &apos;Setup&apos; menu item</comment>
        <translation>IMPOST.</translation>
    </message>
</context>
<context>
    <name>ScreenMeasurementCal</name>
    <message>
        <location filename="../app/service/ScreenMeasurementCal.ui" line="+21"/>
        <source>Measurement Calibration</source>
        <translation>Calibrazione misure</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Attach the unit to the PC via the USB device port and enter the password via a terminal program to continue.  </source>
        <translation>Collegare lo strumento al PC tramite la porta USB del dispositivo e inserire la password con un programma di terminale per continuare.  </translation>
    </message>
</context>
<context>
    <name>ScreenMeasurementCalPrivate</name>
    <message>
        <location filename="../app/service/ScreenMeasurementCalPrivate.cpp" line="+39"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Impossibile reimpostare l&apos;unità interna, riavviare lo strumento&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB Device Controller, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Impossibile inizializzare il controller USB del dispositivo, riavviare lo strumento&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB serial port, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Impossibile inizializzare la porta seriale USB, riavviare lo strumento&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ScreenMemoryUsage</name>
    <message>
        <location filename="../screens/store/ScreenMemoryUsage.ui" line="+8"/>
        <source>Memory Usage</source>
        <translation>Utilizzo memoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Assets: </source>
        <translation>Numero di apparecchi: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of Test Sequences: </source>
        <translation>Numero di sequenze di prova: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of Reference Graphs</source>
        <translation>Numero di grafici di riferimento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total Memory Used: </source>
        <translation>Memoria totale utilizzata: </translation>
    </message>
    <message>
        <location filename="../screens/store/ScreenMemoryUsage.cpp" line="+29"/>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Memory Usage Warning</source>
        <comment>Title of the Memory Usage Warning screen</comment>
        <translation>Avviso utilizzo memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning - Memory Usage greater than %1%, data may not be saved correctly</source>
        <translation>Avviso - Utilizzo memoria superiore a %1%, i dati potrebbero non essere salvati correttamente</translation>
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
        <translation>Tipo di prova di potenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous</source>
        <comment>Menu item</comment>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graph</source>
        <comment>Menu item</comment>
        <translation>Grafico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>External Load</source>
        <comment>Menu item</comment>
        <translation>Carico esterno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CONT</source>
        <comment>Soft key: continuous power test</comment>
        <translation>CONT.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH</source>
        <comment>Soft key: graph power test</comment>
        <translation>GRAFICO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EXT</source>
        <comment>Soft key: external load power test</comment>
        <translation>EST.</translation>
    </message>
</context>
<context>
    <name>ScreenPowerTestSettingsPage1</name>
    <message>
        <location filename="../screens/power/ScreenPowerTestSettingsPage1.ui" line="+35"/>
        <source>Graph Mode Power Test</source>
        <translation>Prova potenza con grafico</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ESA SETTINGS</source>
        <translation>IMPOST. ESA</translation>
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
        <translation>CAR. INIZ.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>START DELAY</source>
        <translation>RIT. AVVIO</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>END LOAD</source>
        <translation>CAR. FIN.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>TEST POINTS</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>LOWER LIMIT</source>
        <translation>LIMITE INF.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UPPER LIMIT</source>
        <translation>LIMITE SUP.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>TEST TIME</source>
        <translation>DURATA</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>ESU CONTROL</source>
        <translation>CONTROLLO ESU</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>CUT</source>
        <translation>TAGLIO</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>D/CYCLE</source>
        <translation>DUTY CYCLE</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ON TIME</source>
        <translation>TEMPO ON</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>OFF TIME</source>
        <translation>TEMPO OFF</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>HIGH D/CYCLE</source>
        <translation>DUTY C. ALTO</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>POWER</source>
        <translation>POTENZA</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenPowerTestSettingsPage1.cpp" line="+31"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram of the test code</comment>
        <translation>MOSTRA
SCHEMA</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>GRAPH MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>IMPOST. PROVA CORRENTE CON GRAFICO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>IMPOST. PROVA POTENZA CON GRAFICO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXTERNAL LOAD MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>IMPOST. PROVA CORRENTE CARICO EST.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXTERNAL LOAD MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>IMPOST. PROVA POTENZA CARICO EST.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CONTINUOUS MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>IMPOST. PROVA CORRENTE IN CONTINUO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONTINUOUS MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>IMPOST. PROVA POTENZA IN CONTINUO</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>UPDATE</source>
        <comment>Soft key: save the step&apos;s settings</comment>
        <translation>AGGIORN.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>START</source>
        <comment>Soft key: start the test</comment>
        <translation>AVVIA</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>REF
GRAPH</source>
        <comment>Soft key: show the reference graphs</comment>
        <translation>GRAFICO
RIF.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>EXTERNAL LOAD POWER TEST</source>
        <comment>Title of the running external-load test</comment>
        <translation>PROVA POTENZA CARICO ESTERNO</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>POWER TEST SETTINGS</source>
        <comment>Title of the circuit diagram viewer</comment>
        <translation>IMPOSTAZIONI PROVA POTENZA</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Measurement system hardware failure - DAC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Guasto hardware del sistema di misura - DAC</translation>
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
        <translation>Guasto hardware del sistema di misura - ADC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Errore di comunicazione</translation>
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
        <translation>CAR. INIZ.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>EXT LOAD</source>
        <comment>Label: resistance of the external load</comment>
        <translation>CAR. EST.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>LOAD</source>
        <comment>Label: load of the continuous test</comment>
        <translation>CARICO</translation>
    </message>
</context>
<context>
    <name>ScreenRemoteControl</name>
    <message>
        <location filename="../app/service/ScreenRemoteControl.ui" line="+21"/>
        <source>Remote Control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Attach the unit to the PC via the USB device port to continue.  </source>
        <translation>Collegare lo strumento al PC tramite la porta USB del dispositivo per continuare.  </translation>
    </message>
    <message>
        <location filename="../app/service/ScreenRemoteControl.cpp" line="+24"/>
        <source>Remote Control</source>
        <comment>Title of the Remote Control screen</comment>
        <translation>Controllo remoto</translation>
    </message>
</context>
<context>
    <name>ScreenRemoteControlPrivate</name>
    <message>
        <location filename="../app/service/ScreenRemoteControlPrivate.cpp" line="+26"/>
        <location line="+29"/>
        <location line="+286"/>
        <source>Last Command:</source>
        <translation>Ultimo comando:</translation>
    </message>
    <message>
        <location line="-273"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Impossibile reimpostare l&apos;unità interna, riavviare lo strumento&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB Device Controller, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Impossibile inizializzare il controller USB del dispositivo, riavviare lo strumento&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB serial port, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Impossibile inizializzare la porta seriale USB, riavviare lo strumento&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Err: </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Command: </source>
        <translation>Comando non valido: </translation>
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
        <translation>Il banco di carico è già attivo.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Current: %1mA</source>
        <translation>Corrente: %1 mA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limit: %1mA</source>
        <translation>Limite: %1 mA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ** OVER LIMIT **</source>
        <translation> ** OLTRE IL LIMITE **</translation>
    </message>
</context>
<context>
    <name>ScreenRestoreFactorySettings</name>
    <message>
        <location filename="../screens/store/ScreenRestoreFactorySettings.ui" line="+8"/>
        <source>Restore Factory Settings</source>
        <translation>Ripristina impostazioni di fabbrica</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set Default Settings</source>
        <translation>Imposta valori predefiniti</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Test Sequences</source>
        <translation>Elimina sequenze di prova</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Reference Graphs</source>
        <translation>Elimina grafici di riferimento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Test Results</source>
        <translation>Elimina risultati delle prove</translation>
    </message>
    <message>
        <location filename="../screens/store/ScreenRestoreFactorySettings.cpp" line="+24"/>
        <source>RESTORE</source>
        <translation>RIPRIST.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Factory Restore</source>
        <comment>Title of the Factory Restore screen</comment>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to restore factory settings</comment>
        <translation>Confermare?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected items will be restored to factory settings, you will be required to power down once this step is complete.</source>
        <comment>Informative message shown when about to restore factory settings</comment>
        <translation>Gli elementi selezionati saranno riportati alle impostazioni di fabbrica; al termine sarà necessario spegnere lo strumento.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The settings could not be cleared.</source>
        <translation>Non è stato possibile cancellare le impostazioni.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some test sequences could not be deleted.</source>
        <translation>Non è stato possibile eliminare alcune sequenze di prova.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some reference graphs could not be deleted.</source>
        <translation>Non è stato possibile eliminare alcuni grafici di riferimento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some test results could not be deleted.</source>
        <translation>Non è stato possibile eliminare alcuni risultati delle prove.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The data could not be written to the memory.</source>
        <translation>Non è stato possibile scrivere i dati in memoria.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please turn the power off</source>
        <comment>Main message shown after restore factory settings</comment>
        <translation>Spegnere lo strumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must turn off the power for the new settings to take effect</source>
        <comment>Informative message shown when after restore factory settings</comment>
        <translation>Spegnere lo strumento perché le nuove impostazioni abbiano effetto</translation>
    </message>
</context>
<context>
    <name>ScreenRunRemTest</name>
    <message>
        <location filename="../screens/tests/ScreenRunRemTest.ui" line="+32"/>
        <source>Run Return Electrode Monitoring Test</source>
        <translation>Prova monitoraggio elettrodo neutro</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>AUTO UP</source>
        <translation>AUTO SALITA</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UP ALARM</source>
        <translation>ALLARME SALITA</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>MANUAL UP</source>
        <translation>MAN. SALITA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SET UP LIMIT</source>
        <translation>LIMITE SUP.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>AUTO DOWN</source>
        <translation>AUTO DISCESA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SET DOWN LIMIT</source>
        <translation>LIMITE INF.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>MANUAL DOWN</source>
        <translation>MAN. DISCESA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWN ALARM</source>
        <translation>ALLARME DISCESA</translation>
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
        <translation>RILEVA
ALLARME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SET
LIMITS</source>
        <comment>Soft key: edit the acceptance window of the alarm points</comment>
        <translation>IMPOSTA
LIMITI</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>REM calibration failed</source>
        <comment>Message: the REM resistance could not be calibrated</comment>
        <translation>Calibrazione REM non riuscita</translation>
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
        <translation>LIMITI ALLARME OHM</translation>
    </message>
</context>
<context>
    <name>ScreenSelectRefGraph</name>
    <message>
        <location filename="../screens/power/ScreenSelectRefGraph.cpp" line="+10"/>
        <source>Test Sequences</source>
        <comment>Title for the test sequences screen</comment>
        <translation>Sequenze di prova</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SELECT</source>
        <comment>Soft key: take the highlighted graph</comment>
        <translation>SCEGLI</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NONE</source>
        <comment>Menu item: no reference graph</comment>
        <translation>NESSUNO</translation>
    </message>
</context>
<context>
    <name>ScreenSetupMenu</name>
    <message>
        <location filename="../app/ScreenSetupMenu.cpp" line="+36"/>
        <source>Setup</source>
        <comment>Title for the setup menu</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Sequences</source>
        <comment>Menu item</comment>
        <translation>Sequenze di prova</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time / Date</source>
        <comment>Menu item</comment>
        <translation>Ora / Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factory Restore</source>
        <comment>Menu item</comment>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About</source>
        <comment>Menu item</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEST SEQ</source>
        <comment>Shortcut key for the &apos;Test Sequences&apos; menu item</comment>
        <translation>SEQ.
PROVA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIME</source>
        <comment>Shortcut key for the &apos;Time / Date&apos; menu item</comment>
        <translation>ORA</translation>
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
        <translation>Versione display: %2
Versione controllore REM: %3
Versione controllore di misura: %4

Numero di serie: %1
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

This Software is based in part on the work of the Qwt project (https://qwt.sourceforge.io)</source>
        <translation>

Questo software è basato in parte sul lavoro del progetto Qwt (https://qwt.sourceforge.io)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About</source>
        <comment>Title of the About screen</comment>
        <translation>Informazioni</translation>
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
        <translation>ORA:</translation>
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
        <translation>DISPERS.
AF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER
TEST</source>
        <comment>Menu item</comment>
        <translation>PROVA
POTENZA</translation>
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
        <translation>Costanti di calibrazione danneggiate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration data does not match firmware, please upload correct firmware</source>
        <translation>I dati di calibrazione non corrispondono al firmware, caricare il firmware corretto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Communication Failure</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to get version numbers</source>
        <translation>Impossibile leggere i numeri di versione</translation>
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
        <translation>SUP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOWER</source>
        <comment>Soft key: choose the lower reference graph</comment>
        <translation>INF.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequences</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequences.cpp" line="+39"/>
        <source>Test Sequences</source>
        <comment>Title for the test sequences screen</comment>
        <translation>Sequenze di prova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEW</source>
        <comment>Shortcut key for the &apos;New&apos; menu item</comment>
        <translation>NUOVA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDIT</source>
        <comment>Shortcut key for the &apos;Edit&apos; menu item</comment>
        <translation>MODIFICA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPTION</source>
        <comment>Shortcut key for the &apos;Option&apos; menu item</comment>
        <translation>OPZIONI</translation>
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
        <translation>Nome della nuova sequenza</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+14"/>
        <location filename="../screens/auto/ScreenTestSequencesOptions.cpp" line="+131"/>
        <source>Failed to create test sequence: %1</source>
        <translation>Impossibile creare la sequenza: %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Test sequence name already exists: %1</source>
        <translation>Il nome della sequenza esiste già: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to open Test Sequence</source>
        <comment>Notice shown when the chosen sequence cannot be opened</comment>
        <translation>Impossibile aprire la sequenza di prova</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Sequence Too Long</source>
        <comment>Title of the screen shown when a sequence is too long to be copied or renamed</comment>
        <translation>Sequenza di prova troppo lunga</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEdit</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEdit.cpp" line="+49"/>
        <source>Edit Test Sequence</source>
        <comment>Title for the edit test sequence screen</comment>
        <translation>Modifica sequenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADD</source>
        <comment>Shortcut key for the &apos;Add&apos; menu item</comment>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDIT</source>
        <comment>Shortcut key for the &apos;Edit&apos; menu item</comment>
        <translation>MODIFICA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPTIONS</source>
        <comment>Shortcut key for the &apos;Options&apos; menu item</comment>
        <translation>OPZIONI</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sequence Name: </source>
        <comment>Label of the sequence name above the list</comment>
        <translation>Nome sequenza: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence Name:   %1</source>
        <comment>Sequence name above the list</comment>
        <translation>Nome sequenza:   %1</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Save changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes?</source>
        <comment>Main message shown when about to exit editing a test sequence</comment>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to the current test sequence?</source>
        <comment>Informative message shown when about to exit editing a test sequence</comment>
        <translation>Salvare le modifiche alla sequenza di prova attuale?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Test Sequence Not Saved</source>
        <comment>Title of the screen shown when a test sequence could not be saved</comment>
        <translation>Sequenza non salvata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save test sequence: %1</source>
        <comment>Main message shown when a test sequence could not be saved; %1 is its name</comment>
        <translation>Impossibile salvare la sequenza: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sequence is too long to be stored. Remove some steps and leave again to save it, or answer NO to discard the changes.</source>
        <comment>Informative message shown when a test sequence has too many steps to be saved; NO is the answer to the question &quot;Save changes?&quot;</comment>
        <translation>La sequenza è troppo lunga per essere salvata. Eliminare alcune prove e uscire di nuovo per salvarla, oppure rispondere NO per scartare le modifiche.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The changes are kept in the editor. Free some memory and leave again to save them, or answer NO to discard them.</source>
        <comment>Informative message shown when a test sequence could not be saved; NO is the answer to the question &quot;Save changes?&quot;</comment>
        <translation>Le modifiche restano nell&apos;editor. Liberare spazio in memoria e uscire di nuovo per salvarle, oppure rispondere NO per scartarle.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditAdd</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditAdd.cpp" line="+23"/>
        <source>Select Test to Add</source>
        <comment>Title for the add test menu</comment>
        <translation>Prova da aggiungere</translation>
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
        <translation>AF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POW</source>
        <comment>Shortcut key for the &apos;POWER&apos; menu item</comment>
        <translation>POT.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditAddPower</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditAddPower.cpp" line="+20"/>
        <source>Select Power Test to Add</source>
        <comment>Title for the add power test menu</comment>
        <translation>Prova di potenza da aggiungere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CONT</source>
        <comment>Shortcut key for the &apos;Cont&apos; menu item</comment>
        <translation>CONT.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH</source>
        <comment>Shortcut key for the &apos;graph&apos; menu item</comment>
        <translation>GRAFICO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXT</source>
        <comment>Shortcut key for the &apos;ext&apos; menu item</comment>
        <translation>EST.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditOptions</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditOptions.cpp" line="+32"/>
        <source>Test Options</source>
        <comment>Title for the test options menu</comment>
        <translation>Opzioni prova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Menu item</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <comment>Menu item</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Shortcut key for the &apos;Delete&apos; menu item</comment>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COPY</source>
        <comment>Shortcut key for the &apos;Copy&apos; menu item</comment>
        <translation>COPIA</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Delete Test?</source>
        <comment>Title of the delete test sequence screen</comment>
        <translation>Eliminare la prova?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test</comment>
        <translation>Confermare?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete the current test from the test sequence</source>
        <comment>Informative message shown when about to delete a test</comment>
        <translation>La prova selezionata verrà eliminata dalla sequenza</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesOptions</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesOptions.cpp" line="-94"/>
        <source>Delete</source>
        <comment>Menu item</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <comment>Menu item</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <comment>Menu item</comment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Shortcut key for the &apos;Delete&apos; menu item</comment>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COPY</source>
        <comment>Shortcut key for the &apos;Copy&apos; menu item</comment>
        <translation>COPIA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RENAME</source>
        <comment>Shortcut key for the &apos;Rename&apos; menu item</comment>
        <translation>RINOMINA</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Delete Test Sequence?</source>
        <comment>Title of the delete test sequence screen</comment>
        <translation>Eliminare la sequenza?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test sequence</comment>
        <translation>Confermare?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This will delete test sequence %1</source>
        <comment>Informative message shown when about to delete a test sequence</comment>
        <translation>Verrà eliminata la sequenza %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete test sequence: %1</source>
        <comment>Message shown when a test sequence could not be deleted; %1 is its name</comment>
        <translation>Impossibile eliminare la sequenza: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unable to copy test sequence</source>
        <translation>Impossibile copiare la sequenza</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test sequence name already exists: %1</source>
        <translation>Il nome della sequenza esiste già: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to rename test sequence: %1</source>
        <comment>Message shown when a test sequence could not be renamed; %1 is its old name</comment>
        <translation>Impossibile rinominare la sequenza: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The sequence is too long to be stored. Edit it to remove some steps.</source>
        <comment>Informative text under the message of a copy or rename refused because the sequence has too many steps</comment>
        <translation>La sequenza è troppo lunga per essere salvata. Modificarla per eliminare alcune prove.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDate</name>
    <message>
        <location filename="../app/setup/ScreenTimeDate.ui" line="+9"/>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Date Format:</source>
        <translation>Formato data:</translation>
    </message>
    <message>
        <location filename="../app/setup/ScreenTimeDate.cpp" line="+14"/>
        <source>SAVE</source>
        <comment>Saves the current date, time and their formats</comment>
        <translation>SALVA</translation>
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
        <translation>MM/GG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DD/MM</source>
        <comment>Soft key that shows dates day first</comment>
        <translation>GG/MM</translation>
    </message>
</context>
<context>
    <name>ScreenUserTestEdit</name>
    <message>
        <location filename="../screens/tests/ScreenUserTestEdit.ui" line="+32"/>
        <source>User Test</source>
        <translation>Prova utente</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
</context>
<context>
    <name>ScreenViewData</name>
    <message>
        <location filename="../screens/data/ScreenViewData.ui" line="+9"/>
        <source>View Data</source>
        <translation>Visualizza dati</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Asset</source>
        <translation>Apparecchio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenViewData.cpp" line="+27"/>
        <source>VIEW</source>
        <translation>VEDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TRANSFER</source>
        <translation>TRASF.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SORT</source>
        <translation>ORDINA</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataAssetDetails</name>
    <message>
        <location filename="../screens/data/ScreenViewDataAssetDetails.ui" line="+8"/>
        <source>Asset Details</source>
        <translation>Dettagli apparecchio</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset ID:</source>
        <translation>ID apparecchio:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tested On:</source>
        <translation>Data prova:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test
Sequence:</source>
        <translation>Sequenza
di prova:</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenViewDataAssetDetails.cpp" line="+29"/>
        <source>Results</source>
        <comment>results softkey</comment>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test
Seq</source>
        <comment>test seq softkey</comment>
        <translation>Seq.
prova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Delete softkey</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Result Damaged</source>
        <comment>Title of the screen shown for a stored result whose file is damaged</comment>
        <translation>Risultato danneggiato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of this result is damaged. Its readings cannot be shown.</source>
        <comment>Shown instead of the readings of a stored result whose bytes do not add up</comment>
        <translation>Il file di questo risultato della prova è danneggiato. Le sue misure non possono essere visualizzate.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Delete Test Result?</source>
        <comment>Title of the delete test result screen</comment>
        <translation>Eliminare il risultato?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test result</comment>
        <translation>Confermare?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete the current test result</source>
        <comment>Informative message shown when about to delete a test result</comment>
        <translation>Questo risultato della prova verrà eliminato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Test Result</source>
        <comment>Title of the screen shown when a test result could not be deleted</comment>
        <translation>Elimina risultato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete test result</source>
        <comment>Main message shown when a test result could not be deleted</comment>
        <translation>Impossibile eliminare il risultato della prova</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataContPowerTestResult</name>
    <message>
        <location filename="../screens/power/ScreenViewDataContPowerTestResult.ui" line="+26"/>
        <source>CONTINUOUS POWER TEST</source>
        <translation>PROVA POTENZA IN CONTINUO</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ohms</source>
        <translation>ohm</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Power</source>
        <translation>Potenza RMS</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Current</source>
        <translation>Corrente RMS</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Voltage</source>
        <translation>Tensione RMS</translation>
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
        <translation>V di picco</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>P to P Voltage</source>
        <translation>V picco-picco</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Crest Factor</source>
        <translation>F. di cresta</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenViewDataContPowerTestResult.cpp" line="+20"/>
        <location line="+12"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Prova potenza in continuo</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+12"/>
        <source>External Power Test</source>
        <comment>Screen title</comment>
        <translation>Prova potenza carico esterno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Prova corrente in continuo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>External Current Test</source>
        <comment>Screen title</comment>
        <translation>Prova corrente carico esterno</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataGraphPowerTestResult</name>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResult.ui" line="+68"/>
        <source>Test Load:</source>
        <translation>Carico:</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResult.cpp" line="+71"/>
        <source>Graph Current Test</source>
        <comment>Screen title</comment>
        <translation>Prova corrente con grafico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Power Test</source>
        <comment>Screen title</comment>
        <translation>Prova potenza con grafico</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataGraphPowerTestResultPrivate</name>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResultPrivate.cpp" line="+19"/>
        <source>ESU Power</source>
        <comment>Label: the power setting of the stored test</comment>
        <translation>Potenza ESU</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataHFLeakageTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataHFLeakageTestResult.ui" line="+46"/>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>ohms</source>
        <translation>ohm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leakage</source>
        <translation>Dispersione</translation>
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
        <translation>Superato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fail</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Damaged</source>
        <extracomment>Status of a stored result whose file is damaged: its bytes do not add up</extracomment>
        <translation>Danneggiato</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataRemTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataRemTestResult.ui" line="+32"/>
        <source>REM Test Result</source>
        <translation>Risultato prova REM</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>UP RESULT</source>
        <translation>RISULT. SALITA</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>DOWN RESULT</source>
        <translation>RISULT. DISCESA</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataTestResults</name>
    <message>
        <location filename="../screens/data/ScreenViewDataTestResults.cpp" line="+71"/>
        <source>Test Results</source>
        <translation>Risultati prove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VIEW</source>
        <translation>VEDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Sequence Name:   %1</source>
        <translation>Nome sequenza:   %1</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Sequence Name: </source>
        <translation>Nome sequenza: </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pass</source>
        <translation>Superato</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <source>Fail</source>
        <translation>Non superato</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataTestSequences</name>
    <message>
        <location filename="../screens/auto/ScreenViewDataTestSequences.cpp" line="+31"/>
        <source>VIEW</source>
        <comment>Shortcut key for the &apos;View&apos; menu item</comment>
        <translation>VEDI</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataUserTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataUserTestResult.ui" line="+32"/>
        <source>User Test</source>
        <translation>Prova utente</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
</context>
<context>
    <name>TestResultManager</name>
    <message>
        <location filename="../store/ApplianceCsvExport.cpp" line="+60"/>
        <source>Pass</source>
        <translation>Superato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ohms</source>
        <translation>ohm</translation>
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
        <translation>TAGLIO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MONOPOLAR</source>
        <translation>MONOPOLARE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BIPOLAR</source>
        <translation>BIPOLARE</translation>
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
        <translation>0 1 2 3 4 5 6 7 8 9 &apos; Ì
Q W E R T Y U I O P È É
 A S D F G H J K L Ò À
  Z X C V B N M , . Ù
      Spazio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0 1 2 3 4 5 6 7 8 9
q w e r t y u i o p
 a s d f g h j k l
  z x c v b n m , .
      Space</source>
        <comment>Qwerty lowercase keyboard layout - &apos;Space&apos; should be translated into a single word without spaces!</comment>
        <translation>0 1 2 3 4 5 6 7 8 9 &apos; ì
q w e r t y u i o p è é
 a s d f g h j k l ò à
  z x c v b n m , . ù
      Spazio</translation>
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
      Spazio</translation>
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
      Spazio</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Space</source>
        <comment>This should be exactly the same as the word specified in the keyboards</comment>
        <translation>Spazio</translation>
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
        <translation>Classe I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class II</source>
        <comment>Type Class 2 equipment class</comment>
        <translation>Classe II</translation>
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
        <translation>Invertita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Normal mains polarity</comment>
        <translation>Normale</translation>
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
        <translation>Tipo B</translation>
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
        <translation>Tipo BF</translation>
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
        <translation>Tipo CF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Zk::ResultACDCString</name>
    <message>
        <location line="-24"/>
        <source>AC/DC combined</source>
        <comment>Both AC and DC tests performed or the tests AC/DC has no meaning in this context</comment>
        <translation>AC/DC combinate</translation>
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
        <translation>Terra interrotta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Reversed</source>
        <comment>SIP/SOP reversed polarity single fault condition</comment>
        <translation>Sorgente invertita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neutral O/C</source>
        <comment>Neutral open circuit single fault condition</comment>
        <translation>Neutro interrotto</translation>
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
        <translation>Eliminato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pass</source>
        <comment>The result is a pass</comment>
        <translation>Superato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fail</source>
        <comment>The result is a fail</comment>
        <translation>Non superato</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <comment>There are no results because the asset has been uploaded without results</comment>
        <translation>Caricato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Zk::TestModeString</name>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <comment>A manual test</comment>
        <translation>Manuale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semi-automatic</source>
        <comment>A Semi-automatic test</comment>
        <translation>Semiautomatica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <comment>A fully automatic test</comment>
        <translation>Automatica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Zk::TestTypeString</name>
    <message>
        <location line="-40"/>
        <source>Visual Only</source>
        <comment>A visual inspection test</comment>
        <translation>Solo esame a vista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full test</source>
        <comment>A full electrical test</comment>
        <translation>Prova completa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <comment>Unrecognised test type</comment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Zk::VqrTestElementDetails</name>
    <message>
        <location filename="../records/ZkVqrTestElementDetails.cpp" line="+45"/>
        <source>Visual Test</source>
        <translation>Esame a vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond</source>
        <translation>Continuità di terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond Negative</source>
        <translation>Continuità di terra negativa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond 25A</source>
        <translation>Continuità di terra 25 A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation EUT 250V</source>
        <translation>Isolamento EUT 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation EUT 500V</source>
        <translation>Isolamento EUT 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation AP 250V</source>
        <translation>Isolamento AP 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation AP 500V</source>
        <translation>Isolamento AP 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation Applied Parts Mains 250V</source>
        <translation>Isolamento parti applicate-rete 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation Applied Parts Mains 500V</source>
        <translation>Isolamento parti applicate-rete 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (Direct)</source>
        <translation>Dispersione verso terra (diretta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (NFPA99)</source>
        <translation>Dispersione verso terra (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (AS/NZS 3551)</source>
        <translation>Dispersione verso terra (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (AS/NZS 3200)</source>
        <translation>Dispersione verso terra (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enclosure Leakage (60601)</source>
        <translation>Dispersione involucro (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chassis Leakage (NFPA99)</source>
        <translation>Dispersione telaio (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enclosure Leakage (AS/NZS 3200)</source>
        <translation>Dispersione involucro (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Direct)</source>
        <translation>Dispersione apparecchio (diretta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Alternative)</source>
        <translation>Dispersione apparecchio (alternativa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applied Part Leakage (Direct)</source>
        <translation>Dispersione parte applicata (diretta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applied Part Leakage (Alternative)</source>
        <translation>Dispersione parte applicata (alternativa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage (60601)</source>
        <translation>Dispersione paziente (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage (NFPA99)</source>
        <translation>Dispersione paziente (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Differential)</source>
        <translation>Dispersione apparecchio (differenziale)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applied Part Leakage (AS/NZS 3551)</source>
        <translation>Dispersione parte applicata (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage (AS / NZS 3200)</source>
        <translation>Dispersione paziente (AS / NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage F Type (60601)</source>
        <translation>Dispersione paziente tipo F (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage F Type (NFPA 99)</source>
        <translation>Dispersione paziente tipo F (NFPA 99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mains Contact Current (AS/NZS 3551)</source>
        <translation>Corrente di contatto rete (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage F Type (AS / NZS 3200)</source>
        <translation>Dispersione paziente tipo F (AS / NZS 3200)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Auxiliary Leakage (60601)</source>
        <translation>Corrente ausiliaria paziente (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Auxiliary AP-AP</source>
        <translation>Corrente ausiliaria paziente AP-AP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Auxiliary Applied Part to All Leakage</source>
        <translation>Corrente ausiliaria paziente AP-tutte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Auxiliary Leakage (AS/NZS 3200)</source>
        <translation>Corrente ausiliaria paziente (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Test</source>
        <translation>Prova di carico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC Wiring Test</source>
        <translation>Prova cablaggio IEC</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Live Voltage</source>
        <translation>Tensione di fase</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Load Current</source>
        <translation>Corrente di carico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Voltage</source>
        <translation>Tensione di neutro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NIBP Leak Test</source>
        <translation>Prova di tenuta NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Pop-off Test</source>
        <translation>Prova sovrappressione NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP settings (O-curve)</source>
        <translation>Impostazioni NIBP (curva O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Simulation</source>
        <translation>Simulazione NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Monitor Type</source>
        <translation>Tipo di monitor SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Start Simulation</source>
        <translation>Avvio simulazione SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Start Chronometer Test</source>
        <translation>Avvio prova cronometro SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Chronometer Test</source>
        <translation>Prova cronometro SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 End Chronometer Test</source>
        <translation>Fine prova cronometro SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Test Settings</source>
        <translation>Impostazioni prova NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP02 Test Settings</source>
        <translation>Impostazioni prova SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Test Settings</source>
        <translation>Impostazioni prova paziente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start All Tests</source>
        <translation>Avvia tutte le prove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Static Pressure Test</source>
        <translation>Prova pressione statica NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Stop Static Pressure Test</source>
        <translation>Arresto prova pressione statica NIBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IBP Static Test</source>
        <translation>Prova statica IBP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance Wave Test</source>
        <translation>Prova forma d&apos;onda di prestazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REM Test</source>
        <translation>Prova REM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF Leakage Test</source>
        <translation>Prova dispersione AF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Continuous Power Test</source>
        <translation>Prova potenza in continuo</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Graph Power Test</source>
        <translation>Prova potenza con grafico</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>External Load Power Test</source>
        <translation>Prova potenza carico esterno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Current Test</source>
        <translation>Prova corrente in continuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Current Test</source>
        <translation>Prova corrente con grafico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Load Current Test</source>
        <translation>Prova corrente carico esterno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Test</source>
        <translation>Prova utente</translation>
    </message>
</context>
</TS>
