<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>FindDevicesScreen</name>
    <message>
        <location filename="../screens/data/FindDevicesScreen.cpp" line="+13"/>
        <source>Searching for devices...</source>
        <comment>Title shown when searching for bluetooth devices</comment>
        <translation>Recherche d&apos;appareils...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search complete</source>
        <comment>Title shown when search is complete</comment>
        <translation>Recherche terminée</translation>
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
eff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mA
rms</source>
        <comment>Table header: RMS current column</comment>
        <translation>mA
eff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
rms</source>
        <comment>Table header: RMS voltage column</comment>
        <translation>V
eff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
Peak</source>
        <comment>Table header: peak voltage column</comment>
        <translation>V
crête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V
P to P</source>
        <comment>Table header: peak-to-peak voltage column</comment>
        <translation>V
c-c</translation>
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
        <translation>Ohms</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Power</source>
        <comment>Plot curve of the measured points</comment>
        <translation>Puissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Limit</source>
        <comment>Plot curve</comment>
        <translation>Limite haute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower Limit</source>
        <comment>Plot curve</comment>
        <translation>Limite basse</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>SHOW
DATA</source>
        <comment>Soft key: show the table of the points</comment>
        <translation>DONNÉES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
GRAPH</source>
        <comment>Soft key: show the plot of the points</comment>
        <translation>GRAPHE</translation>
    </message>
</context>
<context>
    <name>HFLeakageTestDetails</name>
    <message>
        <location filename="../device/HFLeakageTestDetails.cpp" line="+18"/>
        <source>MEASUREMENT OF OUTPUT POWER BI-POLAR OUTPUT</source>
        <translation>MESURE DE LA PUISSANCE DE SORTIE SUR SORTIE BI-POLAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF OUTPUT POWER MONO-POLAR OUTPUT</source>
        <translation>MESURE DE LA PUISSANCE DE SORTIE SUR SORTIE MONO-POLAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT FROM A BIPOLAR ELECTRODE</source>
        <translation>MESURE DU COURANT DE FUITE H.F. D&apos;UNE ÉLECTRODE BIPOLAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE ISOLATED FROM EARTH AT HIGH FREQUENCY</source>
        <translation>MESURE DU COURANT DE FUITE H.F. AVEC ÉLECTRODE NEUTRE ISOLÉE DE LA TERRE EN HAUTE FRÉQUENCE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD FROM ACTIVE ELECTRODE TO EARTH</source>
        <translation>MESURE DU COURANT DE FUITE H.F. AVEC ÉLECTRODE NEUTRE RÉFÉRENCÉE À LA TERRE ET CHARGE ENTRE ÉLECTRODE ACTIVE ET TERRE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD BETWEEN ELECTRODES</source>
        <translation>MESURE DU COURANT DE FUITE H.F. AVEC ÉLECTRODE NEUTRE RÉFÉRENCÉE À LA TERRE ET CHARGE ENTRE LES ÉLECTRODES</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>USER SET LOAD RESISTANCE</source>
        <translation>RÉSISTANCE DE CHARGE UTILISATEUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EARTH ISOLATED ESU</source>
        <translation>ESU ISOLÉ DE LA TERRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EARTH REFERENCED ESU</source>
        <translation>ESU RÉFÉRENCÉ À LA TERRE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BI-POLAR ELECTRODE</source>
        <translation>ÉLECTRODE BI-POLAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BIPOLAR ELECTRODE</source>
        <translation>ÉLECTRODE BIPOLAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MONO-POLAR ELECTRODE</source>
        <translation>ÉLECTRODE MONO-POLAIRE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BIPOLAR</source>
        <translation>BIPOLAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MONOPOLAR</source>
        <translation>MONOPOLAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CUT</source>
        <translation>COUPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BOTH ELECTRODES</source>
        <translation>LES DEUX ÉLECTRODES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACTIVE AND NEUTRAL ELECTRODE</source>
        <translation>ÉLECTRODES ACTIVE ET NEUTRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIRST ELECTRODE</source>
        <translation>PREMIÈRE ÉLECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ELECTRODE</source>
        <translation>DEUXIÈME ÉLECTRODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACTIVE ELECTRODE</source>
        <translation>ÉLECTRODE ACTIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEUTRAL ELECTRODE</source>
        <translation>ÉLECTRODE NEUTRE</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>TEST CODE %1</source>
        <translation>CODE DE TEST %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IEC 601-2-2 part 1 FIGURE %1</source>
        <translation>IEC 601-2-2 partie 1 FIGURE %1</translation>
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
        <translation>Réussi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail</source>
        <comment>Verdict of a test</comment>
        <translation>Échec</translation>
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
        <translation>Réglages test de puissance</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+27"/>
        <source>Test Stopped</source>
        <comment>Message: the operator stopped the test</comment>
        <translation>Test arrêté</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Échec de communication</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Test Complete</source>
        <comment>Message: the test time has run out</comment>
        <translation>Test terminé</translation>
    </message>
</context>
<context>
    <name>ScreenAbortFailMenu</name>
    <message>
        <location filename="../screens/auto/ScreenAbortFailMenu.cpp" line="+22"/>
        <source>Abort Fail Menu</source>
        <comment>Title for the Abort Fail Menu</comment>
        <translation>Menu abandon/échec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Test</source>
        <comment>Menu item</comment>
        <translation>Relancer le test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart Test Sequence</source>
        <comment>Menu item</comment>
        <translation>Relancer la séquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Test</source>
        <comment>Menu item</comment>
        <translation>Test suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End Test Sequence (Save Results)</source>
        <comment>Menu item</comment>
        <translation>Terminer (enregistrer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort Test Sequence (Don&apos;t Save)</source>
        <comment>Menu item</comment>
        <translation>Abandonner (sans enreg.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RESTART
TEST</source>
        <comment>Shortcut key for the &apos;Restart Test&apos; menu item</comment>
        <translation>RELANCER
TEST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEXT
TEST</source>
        <comment>Shortcut key for the &apos;Next Test&apos; menu item</comment>
        <translation>TEST
SUIVANT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ABORT
SEQ</source>
        <comment>Shortcut key for the &apos;Abort Sequence&apos; menu item</comment>
        <translation>ABANDON</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeAssetId</name>
    <message>
        <location filename="../screens/auto/ScreenAutoModeAssetId.ui" line="+9"/>
        <source>Auto Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asset ID:</source>
        <translation>ID appareil :</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Test Sequence:</source>
        <translation>Séquence de test :</translation>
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
        <translation>Séquence de test trop longue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results of this sequence would be too large to store. Edit the sequence to remove some steps.</source>
        <comment>Shown when the chosen sequence is too long to be run</comment>
        <translation>Les résultats de test de cette séquence seraient trop volumineux pour être enregistrés. Modifiez la séquence pour supprimer quelques tests.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Failed to open Test Sequence</source>
        <translation>Impossible d&apos;ouvrir la séquence de test</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Invalid Test Sequence</source>
        <translation>Séquence de test non valide</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to save Test Results</source>
        <translation>Impossible d&apos;enregistrer les résultats</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeContPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenAutoModeContPowerTestRunning.cpp" line="+60"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Test continu de courant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Test continu de puissance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External Load Current Test</source>
        <comment>Screen title</comment>
        <translation>Test de courant sur charge externe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Load Power Test</source>
        <comment>Screen title</comment>
        <translation>Test de puissance sur charge externe</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeHFLeakageTestRunning</name>
    <message>
        <location filename="../screens/tests/ScreenAutoModeHFLeakageTestRunning.cpp" line="+28"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SCHÉMA</translation>
    </message>
</context>
<context>
    <name>ScreenAutoModeRunRemTest</name>
    <message>
        <location filename="../screens/tests/ScreenAutoModeRunRemTest.cpp" line="+22"/>
        <source>Auto Mode REM Test</source>
        <comment>Screen title</comment>
        <translation>Test REM mode auto</translation>
    </message>
</context>
<context>
    <name>ScreenAutoRemTestSettings</name>
    <message>
        <location filename="../screens/tests/ScreenAutoRemTestSettings.ui" line="+35"/>
        <source>REM Test Settings</source>
        <translation>Réglages test REM</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>SET UP LIMIT</source>
        <translation>LIMITE HAUTE</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SET DOWN LIMIT</source>
        <translation>LIMITE BASSE</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenAutoRemTestSettings.cpp" line="+12"/>
        <source>UPDATE</source>
        <comment>Soft key: keep the limits in the sequence step</comment>
        <translation>VALIDER</translation>
    </message>
</context>
<context>
    <name>ScreenBase</name>
    <message>
        <location filename="../ui/framework/ScreenBase.ui" line="+32"/>
        <source>Screen Base</source>
        <translation>Écran de base</translation>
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
        <translation>TROUVER</translation>
    </message>
</context>
<context>
    <name>ScreenBluetoothFavourites</name>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavourites.ui" line="+9"/>
        <source>BT Favourites</source>
        <translation>Favoris BT</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Computer:</source>
        <translation>Ordinateur :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bar Code:</source>
        <translation>Code-barres :</translation>
    </message>
</context>
<context>
    <name>ScreenBluetoothFavouritesPrivate</name>
    <message>
        <location filename="../screens/data/ScreenBluetoothFavouritesPrivate.cpp" line="+11"/>
        <source>Select Computer</source>
        <comment>Title shown when choosing the bluetooth computer</comment>
        <translation>Choisir l&apos;ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Bar Code Scanner</source>
        <comment>Title shown when choosing the bar code scanner</comment>
        <translation>Choisir le lecteur de codes-barres</translation>
    </message>
</context>
<context>
    <name>ScreenComboMenu</name>
    <message>
        <location filename="../ui/framework/ScreenComboMenu.cpp" line="+11"/>
        <source>SELECT</source>
        <comment>Generic combo box select button text</comment>
        <translation>CHOISIR</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 (Empty)</source>
        <comment>Title when the combo box has no items. %1 in the former title</comment>
        <translation>%1 (vide)</translation>
    </message>
</context>
<context>
    <name>ScreenContPowerTestRunning</name>
    <message>
        <location filename="../screens/power/ScreenContPowerTestRunning.ui" line="+26"/>
        <source>CONTINUOUS POWER TEST</source>
        <translation>TEST CONTINU DE PUISSANCE</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Power</source>
        <translation>Puiss. eff.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Current</source>
        <translation>Courant eff.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rms Voltage</source>
        <translation>Tension eff.</translation>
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
        <translation>U crête</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Peak to Peak</source>
        <translation>Crête-crête</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Crest Factor</source>
        <translation>F. de crête</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenContPowerTestRunning.cpp" line="+23"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SCHÉMA</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Test continu de courant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Test continu de puissance</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Courant excessif</translation>
    </message>
</context>
<context>
    <name>ScreenDataMenu</name>
    <message>
        <location filename="../screens/data/ScreenDataMenu.cpp" line="+25"/>
        <source>Data</source>
        <comment>Title for the Data menu</comment>
        <translation>Données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Data</source>
        <comment>Menu item</comment>
        <translation>Afficher les données</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transfer Data</source>
        <comment>Menu item</comment>
        <translation>Transférer les données</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BT Favourites</source>
        <comment>Menu item</comment>
        <translation>Favoris BT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VIEW</source>
        <comment>Shortcut key for &apos;View Data&apos; menu item</comment>
        <translation>VOIR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TRANSFER</source>
        <comment>Shortcut key for &apos;Transfer Data&apos; menu item</comment>
        <translation>TRANSF.</translation>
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
        <translation>Transfert de données</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Number of Assets:</source>
        <translation>Nombre d&apos;appareils :</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>USB - PC</source>
        <translation>USB - PC</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Operation:</source>
        <translation>Opération :</translation>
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
        <translation>ACTION</translation>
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
        <translation>LANCER</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Error opening USB Memory Drive</source>
        <translation>Erreur d&apos;ouverture de la clé USB</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+156"/>
        <source>Error opening Internal Drive</source>
        <translation>Erreur d&apos;ouverture du lecteur interne</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+74"/>
        <source>Error opening External Drive</source>
        <translation>Erreur d&apos;ouverture du lecteur externe</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+2"/>
        <source>Import Data</source>
        <translation>Importer des données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attach the unit to a PC via a USB cable and copy the data file to the removable drive that appears.  
 Then press Ok</source>
        <translation>Reliez l&apos;appareil à un PC par un câble USB et copiez le fichier de données sur le lecteur amovible qui apparaît.  
 Appuyez ensuite sur OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error copying files</source>
        <translation>Erreur de copie des fichiers</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Transfer Ready</source>
        <translation>Transfert prêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequences ready for copying.
Attach the unit to a Pc via a USB cable and copy the sequences file from the removable drive that appears.</source>
        <translation>Séquences prêtes à copier.
Reliez l&apos;appareil à un PC par un câble USB et copiez le fichier des séquences depuis le lecteur amovible qui apparaît.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Results ready for copying.
Attach the unit to a Pc via a USB cable and copy the results file from the removable drive that appears.</source>
        <translation>Résultats prêts à copier.
Reliez l&apos;appareil à un PC par un câble USB et copiez le fichier des résultats depuis le lecteur amovible qui apparaît.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Transfer Complete</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sequences have been successfully copied to the USB memory device</source>
        <translation>Les séquences ont été copiées sur la clé USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results have been successfully copied to the USB memory device</source>
        <translation>Les résultats ont été copiés sur la clé USB</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Transfer Failed</source>
        <extracomment>Title of the screen shown when an export wrote none of its records and left no file</extracomment>
        <translation>Échec du transfert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the sequences could be exported</source>
        <comment>Every stored sequence was left out of the export</comment>
        <translation>Aucune des séquences de test n&apos;a pu être exportée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the chosen results could be read</source>
        <comment>Every result chosen for the export was left out of it</comment>
        <translation>Aucun des résultats de test choisis n&apos;a pu être lu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No file was written.</source>
        <extracomment>After an export that wrote none of its records: no file of it is on the drive</extracomment>
        <translation>Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer Incomplete</source>
        <extracomment>Title of the screen shown when an export left out records it could not read or export</extracomment>
        <translation>Transfert incomplet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 results could not be read and are not in the file</source>
        <comment>%1 is how many results were left out of the export, %2 how many were chosen</comment>
        <translation>Résultats illisibles, absents du fichier&#xa0;: %1&#xa0;sur&#xa0;%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The others are ready for copying from the removable drive.</source>
        <comment>After an export to the transfer drive that left out records; the drive is the one a PC sees over the USB cable</comment>
        <translation>Le reste est prêt à être copié depuis le lecteur amovible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The others were copied to the USB memory device.</source>
        <comment>After an export to a memory stick that left out records</comment>
        <translation>Le reste a été copié sur la clé USB.</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>Error reading file</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Error importing graphs</source>
        <translation>Erreur d&apos;importation des courbes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2 sequences in the file were imported</source>
        <comment>%1 is how many sequences of a damaged or cut file were stored, %2 how many the file announces</comment>
        <translation>Séquences importées du fichier&#xa0;: %1&#xa0;sur&#xa0;%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 results in the file were imported</source>
        <comment>%1 is how many results of a damaged or cut file were stored, %2 how many the file announces</comment>
        <translation>Résultats importés du fichier&#xa0;: %1&#xa0;sur&#xa0;%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The others were not imported.</source>
        <comment>After an import that stored only some records of a damaged or cut file</comment>
        <translation>Le reste n&apos;a pas été importé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results import completed.</source>
        <translation>Importation des résultats terminée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequences import completed.</source>
        <translation>Importation des séquences terminée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Graph import completed.</source>
        <translation>Importation de la courbe de référence terminée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Graphs import completed.</source>
        <translation>Importation des courbes de référence terminée.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Import Complete</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>%1 of %2 sequences could not be exported and are not in the file</source>
        <comment>%1 is how many sequences were left out of the export, %2 how many there are</comment>
        <translation>Séquences non exportables, absentes du fichier&#xa0;: %1&#xa0;sur&#xa0;%2</translation>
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
        <translation>Clé USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>USB PC Connection</source>
        <translation>Connexion USB PC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export CSV Full</source>
        <translation>Export CSV complet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export CSV Summary</source>
        <translation>Export CSV résumé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Test Sequences</source>
        <translation>Exporter les séquences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Results</source>
        <translation>Importer les résultats</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Ref Graph</source>
        <translation>Importer les courbes de réf.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Test Sequences</source>
        <translation>Importer les séquences</translation>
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
        <translation>Charge :</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenGraphPowerTestRunning.cpp" line="+37"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SCHÉMA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Graph Current Test</source>
        <comment>Screen title</comment>
        <translation>Test de courant graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Power Test</source>
        <comment>Screen title</comment>
        <translation>Test de puissance graphique</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Courant excessif</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Test Complete</source>
        <comment>Message: the sweep has reached its last point</comment>
        <translation>Test terminé</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestRunning</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestRunning.ui" line="+67"/>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Leakage</source>
        <translation>Fuite</translation>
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
        <translation>Échec</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestRunning.cpp" line="+35"/>
        <source>Hold</source>
        <comment>Soft key: hold the running test</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram</comment>
        <translation>SCHÉMA</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Excess Current</source>
        <comment>Message: the ESU&apos;s current exceeded the load&apos;s limit</comment>
        <translation>Courant excessif</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestSettingsPage1</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage1.ui" line="+26"/>
        <source>HF Leakage Test Settings</source>
        <translation>Réglages test de fuite HF</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ESA SETTINGS</source>
        <translation>RÉGLAGES ESA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>START DELAY</source>
        <translation>DÉLAI DÉPART</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>TEST TIME</source>
        <translation>DURÉE TEST</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>ESU CONTROL</source>
        <translation>COMMANDE ESU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>D/CYCLE</source>
        <translation>RAPP. CYC.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ON TIME</source>
        <translation>DURÉE ON</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OFF TIME</source>
        <translation>DURÉE OFF</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>POWER</source>
        <translation>PUISSANCE</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage1.cpp" line="+29"/>
        <source>NEXT</source>
        <comment>Soft key: go on to the next settings page</comment>
        <translation>SUIVANT</translation>
    </message>
</context>
<context>
    <name>ScreenHFLeakageTestSettingsPage2</name>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage2.ui" line="+26"/>
        <source>HF Leakage Test Settings</source>
        <translation>Réglages test de fuite HF</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>SET
LOAD</source>
        <translation>FIXER
CHARGE</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>LEAKAGE
LIMIT</source>
        <translation>LIMITE
FUITE</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenHFLeakageTestSettingsPage2.cpp" line="+48"/>
        <source>NEXT
CIRCUIT</source>
        <comment>Soft key: step to the next circuit</comment>
        <translation>CIRCUIT
SUIVANT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIAGRAM/
DETAIL</source>
        <comment>Soft key: switch between circuit diagram and details</comment>
        <translation>INFOS/
FIGURE</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+64"/>
        <source>RUN</source>
        <comment>Soft key: start the test</comment>
        <translation>LANCER</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>UPDATE</source>
        <comment>Soft key: save the settings into the sequence step</comment>
        <translation>VALIDER</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+122"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Échec de communication</translation>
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
        <translation>Défaillance matérielle du système de mesure - DAC</translation>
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
        <translation>Défaillance matérielle du système de mesure - ADC</translation>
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
        <translation>NON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>YES</source>
        <comment>Simple Yes response for generic message</comment>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>ScreenKeyboard</name>
    <message>
        <location filename="../ui/widgets/ScreenKeyboard.ui" line="+32"/>
        <source>Insert Text</source>
        <translation>Saisir le texte</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>GREEN Button: OK</source>
        <translation>Touche VERTE : OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>RED button: Cancel</source>
        <translation>Touche ROUGE : Annuler</translation>
    </message>
    <message>
        <location filename="../ui/widgets/ScreenKeyboard.cpp" line="+10"/>
        <source>Insert</source>
        <comment>Key to insert a character</comment>
        <translation>Insérer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Key that removes a character</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <comment>Key that toggles between upper and lower case keyboard</comment>
        <translation>Maj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <comment>Key that toggles between alpabet and qwerty keyboards</comment>
        <translation>Clavier</translation>
    </message>
</context>
<context>
    <name>ScreenLanguage</name>
    <message>
        <location filename="../app/setup/ScreenLanguage.cpp" line="+49"/>
        <source>Language</source>
        <comment>Title of the language screen</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Shortcut key that applies the highlighted language</comment>
        <translation>Enregistrer</translation>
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
        <translation>Mode automatique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data</source>
        <comment>Menu item</comment>
        <translation>Données</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Configuration</translation>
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
        <translation>DONNÉES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SETUP</source>
        <comment>Shortcut key for the &apos;Setup&apos; menu item</comment>
        <translation>CONFIG.</translation>
    </message>
</context>
<context>
    <name>ScreenMeasurementCal</name>
    <message>
        <location filename="../app/service/ScreenMeasurementCal.ui" line="+21"/>
        <source>Measurement Calibration</source>
        <translation>Étalonnage des mesures</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Attach the unit to the PC via the USB device port and enter the password via a terminal program to continue.  </source>
        <translation>Reliez l&apos;appareil au PC par le port USB de l&apos;appareil et saisissez le mot de passe dans un émulateur de terminal pour continuer.  </translation>
    </message>
</context>
<context>
    <name>ScreenMeasurementCalPrivate</name>
    <message>
        <location filename="../app/service/ScreenMeasurementCalPrivate.cpp" line="+39"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Échec de la réinitialisation du lecteur interne, veuillez redémarrer l&apos;appareil&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB Device Controller, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Échec de l&apos;initialisation du contrôleur USB de l&apos;appareil, veuillez redémarrer l&apos;appareil&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB serial port, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Échec de l&apos;initialisation du port série USB, veuillez redémarrer l&apos;appareil&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ScreenMemoryUsage</name>
    <message>
        <location filename="../screens/store/ScreenMemoryUsage.ui" line="+8"/>
        <source>Memory Usage</source>
        <translation>Utilisation de la mémoire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Assets: </source>
        <translation>Nombre d&apos;appareils : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of Test Sequences: </source>
        <translation>Nombre de séquences de test : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of Reference Graphs</source>
        <translation>Nombre de courbes de référence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total Memory Used: </source>
        <translation>Mémoire totale utilisée : </translation>
    </message>
    <message>
        <location filename="../screens/store/ScreenMemoryUsage.cpp" line="+29"/>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Memory Usage Warning</source>
        <comment>Title of the Memory Usage Warning screen</comment>
        <translation>Avertissement mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning - Memory Usage greater than %1%, data may not be saved correctly</source>
        <translation>Avertissement - Utilisation de la mémoire supérieure à %1%, les données risquent de ne pas être enregistrées correctement</translation>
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
        <translation>Type de test de puissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous</source>
        <comment>Menu item</comment>
        <translation>Test continu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graph</source>
        <comment>Menu item</comment>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>External Load</source>
        <comment>Menu item</comment>
        <translation>Charge externe</translation>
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
        <translation>GRAPHE</translation>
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
        <translation>Test de puissance graphique</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ESA SETTINGS</source>
        <translation>RÉGLAGES ESA</translation>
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
        <translation>CHARGE DÉB.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>START DELAY</source>
        <translation>DÉLAI</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>END LOAD</source>
        <translation>CHARGE FIN</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>TEST POINTS</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>LOWER LIMIT</source>
        <translation>LIM. BASSE</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UPPER LIMIT</source>
        <translation>LIM. HAUTE</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>TEST TIME</source>
        <translation>DURÉE</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>ESU CONTROL</source>
        <translation>COMMANDE ESU</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>CUT</source>
        <translation>COUPE</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>D/CYCLE</source>
        <translation>RAPP. CYC.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ON TIME</source>
        <translation>DURÉE ON</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>OFF TIME</source>
        <translation>DURÉE OFF</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>HIGH D/CYCLE</source>
        <translation>CYCLE ÉLEVÉ</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>POWER</source>
        <translation>PUISSANCE</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenPowerTestSettingsPage1.cpp" line="+31"/>
        <source>SHOW
DIAGRAM</source>
        <comment>Soft key: show the circuit diagram of the test code</comment>
        <translation>SCHÉMA</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>GRAPH MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>RÉGL. TEST COURANT GRAPHE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GRAPH MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>RÉGL. TEST PUISSANCE GRAPHE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXTERNAL LOAD MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>RÉGL. TEST COURANT CHARGE EXT.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXTERNAL LOAD MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>RÉGL. TEST PUISSANCE CHARGE EXT.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CONTINUOUS MODE CURRENT TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>RÉGL. TEST CONTINU DE COURANT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONTINUOUS MODE POWER TEST SETTINGS</source>
        <comment>Screen title</comment>
        <translation>RÉGL. TEST CONTINU DE PUISSANCE</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>UPDATE</source>
        <comment>Soft key: save the step&apos;s settings</comment>
        <translation>VALIDER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>START</source>
        <comment>Soft key: start the test</comment>
        <translation>LANCER</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>REF
GRAPH</source>
        <comment>Soft key: show the reference graphs</comment>
        <translation>GR. RÉF.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>EXTERNAL LOAD POWER TEST</source>
        <comment>Title of the running external-load test</comment>
        <translation>TEST PUISSANCE CHARGE EXTERNE</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>POWER TEST SETTINGS</source>
        <comment>Title of the circuit diagram viewer</comment>
        <translation>RÉGLAGES TEST DE PUISSANCE</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Measurement system hardware failure - DAC</source>
        <comment>Message: the measurement board reported a fault</comment>
        <translation>Défaillance matérielle du système de mesure - DAC</translation>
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
        <translation>Défaillance matérielle du système de mesure - ADC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Failure</source>
        <comment>Message: the measurement link failed</comment>
        <translation>Échec de communication</translation>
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
        <translation>CHARGE DÉB.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>EXT LOAD</source>
        <comment>Label: resistance of the external load</comment>
        <translation>CHARGE EXT.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>LOAD</source>
        <comment>Label: load of the continuous test</comment>
        <translation>CHARGE</translation>
    </message>
</context>
<context>
    <name>ScreenRemoteControl</name>
    <message>
        <location filename="../app/service/ScreenRemoteControl.ui" line="+21"/>
        <source>Remote Control</source>
        <translation>Commande à distance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Attach the unit to the PC via the USB device port to continue.  </source>
        <translation>Reliez l&apos;appareil au PC par le port USB de l&apos;appareil pour continuer.  </translation>
    </message>
    <message>
        <location filename="../app/service/ScreenRemoteControl.cpp" line="+24"/>
        <source>Remote Control</source>
        <comment>Title of the Remote Control screen</comment>
        <translation>Commande à distance</translation>
    </message>
</context>
<context>
    <name>ScreenRemoteControlPrivate</name>
    <message>
        <location filename="../app/service/ScreenRemoteControlPrivate.cpp" line="+26"/>
        <location line="+29"/>
        <location line="+286"/>
        <source>Last Command:</source>
        <translation>Dernière commande :</translation>
    </message>
    <message>
        <location line="-273"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to reset internal drive, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Échec de la réinitialisation du lecteur interne, veuillez redémarrer l&apos;appareil&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB Device Controller, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Échec de l&apos;initialisation du contrôleur USB de l&apos;appareil, veuillez redémarrer l&apos;appareil&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p style=&quot;color:red&quot;&gt;Failed to initialise USB serial port, please restart unit&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:red&quot;&gt;Échec de l&apos;initialisation du port série USB, veuillez redémarrer l&apos;appareil&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Err: </source>
        <translation>Err : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Command: </source>
        <translation>Commande non valide : </translation>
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
        <translation>La charge est déjà active.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Current: %1mA</source>
        <translation>Courant : %1 mA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limit: %1mA</source>
        <translation>Limite : %1 mA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ** OVER LIMIT **</source>
        <translation> ** LIMITE DÉPASSÉE **</translation>
    </message>
</context>
<context>
    <name>ScreenRestoreFactorySettings</name>
    <message>
        <location filename="../screens/store/ScreenRestoreFactorySettings.ui" line="+8"/>
        <source>Restore Factory Settings</source>
        <translation>Restaurer les réglages d&apos;usine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set Default Settings</source>
        <translation>Rétablir les réglages par défaut</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Test Sequences</source>
        <translation>Supprimer les séquences de test</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Reference Graphs</source>
        <translation>Supprimer les courbes de référence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Test Results</source>
        <translation>Supprimer les résultats de test</translation>
    </message>
    <message>
        <location filename="../screens/store/ScreenRestoreFactorySettings.cpp" line="+24"/>
        <source>RESTORE</source>
        <translation>RESTAUR.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Factory Restore</source>
        <comment>Title of the Factory Restore screen</comment>
        <translation>Restauration d&apos;usine</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to restore factory settings</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected items will be restored to factory settings, you will be required to power down once this step is complete.</source>
        <comment>Informative message shown when about to restore factory settings</comment>
        <translation>Les éléments choisis seront remis aux réglages d&apos;usine ; il faudra ensuite éteindre l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The settings could not be cleared.</source>
        <translation>Les réglages n&apos;ont pas pu être effacés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some test sequences could not be deleted.</source>
        <translation>Certaines séquences de test n&apos;ont pas pu être supprimées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some reference graphs could not be deleted.</source>
        <translation>Certaines courbes de référence n&apos;ont pas pu être supprimées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some test results could not be deleted.</source>
        <translation>Certains résultats de test n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The data could not be written to the memory.</source>
        <translation>Les données n&apos;ont pas pu être écrites en mémoire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please turn the power off</source>
        <comment>Main message shown after restore factory settings</comment>
        <translation>Veuillez couper l&apos;alimentation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must turn off the power for the new settings to take effect</source>
        <comment>Informative message shown when after restore factory settings</comment>
        <translation>Éteignez l&apos;appareil pour que les nouveaux réglages prennent effet</translation>
    </message>
</context>
<context>
    <name>ScreenRunRemTest</name>
    <message>
        <location filename="../screens/tests/ScreenRunRemTest.ui" line="+32"/>
        <source>Run Return Electrode Monitoring Test</source>
        <translation>Test de surveillance de l&apos;électrode neutre</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>AUTO UP</source>
        <translation>AUTO MONTÉE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UP ALARM</source>
        <translation>ALARME MONTÉE</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>MANUAL UP</source>
        <translation>MANU MONTÉE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SET UP LIMIT</source>
        <translation>LIMITE HAUTE</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>AUTO DOWN</source>
        <translation>AUTO DESCENTE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SET DOWN LIMIT</source>
        <translation>LIMITE BASSE</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>MANUAL DOWN</source>
        <translation>MANU DESCENTE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWN ALARM</source>
        <translation>ALARME DESCENTE</translation>
    </message>
    <message>
        <location filename="../screens/tests/ScreenRunRemTest.cpp" line="+27"/>
        <source>AUTO
MAN</source>
        <comment>Soft key: the next ramp mode</comment>
        <translation>AUTO
MANU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAPTURE
ALARM</source>
        <comment>Soft key: take the resistance at which the ESU raised its alarm</comment>
        <translation>SAISIR
ALARME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SET
LIMITS</source>
        <comment>Soft key: edit the acceptance window of the alarm points</comment>
        <translation>FIXER
LIMITES</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>REM calibration failed</source>
        <comment>Message: the REM resistance could not be calibrated</comment>
        <translation>Échec de l&apos;étalonnage REM</translation>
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
        <translation>LIMITES D&apos;ALARME EN OHMS</translation>
    </message>
</context>
<context>
    <name>ScreenSelectRefGraph</name>
    <message>
        <location filename="../screens/power/ScreenSelectRefGraph.cpp" line="+10"/>
        <source>Test Sequences</source>
        <comment>Title for the test sequences screen</comment>
        <translation>Séquences de test</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SELECT</source>
        <comment>Soft key: take the highlighted graph</comment>
        <translation>CHOISIR</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NONE</source>
        <comment>Menu item: no reference graph</comment>
        <translation>AUCUN</translation>
    </message>
</context>
<context>
    <name>ScreenSetupMenu</name>
    <message>
        <location filename="../app/ScreenSetupMenu.cpp" line="+36"/>
        <source>Setup</source>
        <comment>Title for the setup menu</comment>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Sequences</source>
        <comment>Menu item</comment>
        <translation>Séquences de test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time / Date</source>
        <comment>Menu item</comment>
        <translation>Heure / Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factory Restore</source>
        <comment>Menu item</comment>
        <translation>Restauration d&apos;usine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About</source>
        <comment>Menu item</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEST SEQ</source>
        <comment>Shortcut key for the &apos;Test Sequences&apos; menu item</comment>
        <translation>SÉQ. TEST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIME</source>
        <comment>Shortcut key for the &apos;Time / Date&apos; menu item</comment>
        <translation>HEURE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ABOUT</source>
        <comment>Shortcut key for the &apos;About&apos; menu item</comment>
        <translation>INFOS</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Display Version: %2
REM Controller Version: %3
Measurement Controller Version: %4

Serial number: %1
</source>
        <comment>Text shown on the about screen.</comment>
        <translation>Version de l&apos;affichage : %2
Version du contrôleur REM : %3
Version du contrôleur de mesure : %4

Numéro de série : %1
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

This Software is based in part on the work of the Qwt project (https://qwt.sourceforge.io)</source>
        <translation>

Ce logiciel est basé en partie sur le travail du projet Qwt (https://qwt.sourceforge.io)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About</source>
        <comment>Title of the About screen</comment>
        <translation>À propos</translation>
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
        <translation>DATE :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>TIME:</source>
        <translation>HEURE :</translation>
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
        <translation>FUITE
HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER
TEST</source>
        <comment>Menu item</comment>
        <translation>TEST
PUISS.</translation>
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
        <translation>Constantes d&apos;étalonnage corrompues</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration data does not match firmware, please upload correct firmware</source>
        <translation>Étalonnage incompatible avec le micrologiciel : chargez le bon</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Communication Failure</source>
        <translation>Échec de communication</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to get version numbers</source>
        <translation>Impossible de lire les numéros de version</translation>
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
        <translation>HAUTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOWER</source>
        <comment>Soft key: choose the lower reference graph</comment>
        <translation>BASSE</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequences</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequences.cpp" line="+39"/>
        <source>Test Sequences</source>
        <comment>Title for the test sequences screen</comment>
        <translation>Séquences de test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEW</source>
        <comment>Shortcut key for the &apos;New&apos; menu item</comment>
        <translation>NOUVELLE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDIT</source>
        <comment>Shortcut key for the &apos;Edit&apos; menu item</comment>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPTION</source>
        <comment>Shortcut key for the &apos;Option&apos; menu item</comment>
        <translation>OPTIONS</translation>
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
        <translation>Nom de la nouvelle séquence</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+14"/>
        <location filename="../screens/auto/ScreenTestSequencesOptions.cpp" line="+131"/>
        <source>Failed to create test sequence: %1</source>
        <translation>Échec de création de la séquence : %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Test sequence name already exists: %1</source>
        <translation>Ce nom de séquence existe déjà : %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to open Test Sequence</source>
        <comment>Notice shown when the chosen sequence cannot be opened</comment>
        <translation>Impossible d&apos;ouvrir la séquence de test</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Sequence Too Long</source>
        <comment>Title of the screen shown when a sequence is too long to be copied or renamed</comment>
        <translation>Séquence de test trop longue</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEdit</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEdit.cpp" line="+49"/>
        <source>Edit Test Sequence</source>
        <comment>Title for the edit test sequence screen</comment>
        <translation>Modifier la séquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADD</source>
        <comment>Shortcut key for the &apos;Add&apos; menu item</comment>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDIT</source>
        <comment>Shortcut key for the &apos;Edit&apos; menu item</comment>
        <translation>MODIFIER</translation>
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
        <translation>Nom de séquence : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence Name:   %1</source>
        <comment>Sequence name above the list</comment>
        <translation>Nom de séquence :   %1</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Save changes?</source>
        <translation>Enregistrer ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes?</source>
        <comment>Main message shown when about to exit editing a test sequence</comment>
        <translation>Enregistrer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to the current test sequence?</source>
        <comment>Informative message shown when about to exit editing a test sequence</comment>
        <translation>Enregistrer les modifications de la séquence de test actuelle ?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Test Sequence Not Saved</source>
        <comment>Title of the screen shown when a test sequence could not be saved</comment>
        <translation>Séquence non enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save test sequence: %1</source>
        <comment>Main message shown when a test sequence could not be saved; %1 is its name</comment>
        <translation>Échec d&apos;enregistrement de la séquence : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sequence is too long to be stored. Remove some steps and leave again to save it, or answer NO to discard the changes.</source>
        <comment>Informative message shown when a test sequence has too many steps to be saved; NO is the answer to the question &quot;Save changes?&quot;</comment>
        <translation>La séquence est trop longue pour être enregistrée. Supprimez quelques tests et quittez à nouveau pour l&apos;enregistrer, ou répondez NON pour ne pas garder les modifications.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The changes are kept in the editor. Free some memory and leave again to save them, or answer NO to discard them.</source>
        <comment>Informative message shown when a test sequence could not be saved; NO is the answer to the question &quot;Save changes?&quot;</comment>
        <translation>Les modifications sont conservées dans l&apos;éditeur. Libérez de la mémoire et quittez à nouveau pour les enregistrer, ou répondez NON pour ne pas les garder.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditAdd</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditAdd.cpp" line="+23"/>
        <source>Select Test to Add</source>
        <comment>Title for the add test menu</comment>
        <translation>Test à ajouter</translation>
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
        <translation>PUISS.</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesEditAddPower</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesEditAddPower.cpp" line="+20"/>
        <source>Select Power Test to Add</source>
        <comment>Title for the add power test menu</comment>
        <translation>Test de puissance à ajouter</translation>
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
        <translation>GRAPHE</translation>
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
        <translation>Options du test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Menu item</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <comment>Menu item</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Shortcut key for the &apos;Delete&apos; menu item</comment>
        <translation>SUPPR.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COPY</source>
        <comment>Shortcut key for the &apos;Copy&apos; menu item</comment>
        <translation>COPIER</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Delete Test?</source>
        <comment>Title of the delete test sequence screen</comment>
        <translation>Supprimer le test ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete the current test from the test sequence</source>
        <comment>Informative message shown when about to delete a test</comment>
        <translation>Le test actuel sera supprimé de la séquence</translation>
    </message>
</context>
<context>
    <name>ScreenTestSequencesOptions</name>
    <message>
        <location filename="../screens/auto/ScreenTestSequencesOptions.cpp" line="-94"/>
        <source>Delete</source>
        <comment>Menu item</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <comment>Menu item</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <comment>Menu item</comment>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Shortcut key for the &apos;Delete&apos; menu item</comment>
        <translation>SUPPR.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COPY</source>
        <comment>Shortcut key for the &apos;Copy&apos; menu item</comment>
        <translation>COPIER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RENAME</source>
        <comment>Shortcut key for the &apos;Rename&apos; menu item</comment>
        <translation>RENOM.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Delete Test Sequence?</source>
        <comment>Title of the delete test sequence screen</comment>
        <translation>Supprimer la séquence ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test sequence</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This will delete test sequence %1</source>
        <comment>Informative message shown when about to delete a test sequence</comment>
        <translation>La séquence %1 sera supprimée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete test sequence: %1</source>
        <comment>Message shown when a test sequence could not be deleted; %1 is its name</comment>
        <translation>Séquence non supprimée : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unable to copy test sequence</source>
        <translation>Impossible de copier la séquence</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test sequence name already exists: %1</source>
        <translation>Ce nom de séquence existe déjà : %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to rename test sequence: %1</source>
        <comment>Message shown when a test sequence could not be renamed; %1 is its old name</comment>
        <translation>Séquence non renommée : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The sequence is too long to be stored. Edit it to remove some steps.</source>
        <comment>Informative text under the message of a copy or rename refused because the sequence has too many steps</comment>
        <translation>La séquence est trop longue pour être enregistrée. Modifiez-la pour supprimer quelques tests.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDate</name>
    <message>
        <location filename="../app/setup/ScreenTimeDate.ui" line="+9"/>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Date Format:</source>
        <translation>Format date :</translation>
    </message>
    <message>
        <location filename="../app/setup/ScreenTimeDate.cpp" line="+14"/>
        <source>SAVE</source>
        <comment>Saves the current date, time and their formats</comment>
        <translation>ENREG.</translation>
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
        <translation>MM/JJ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DD/MM</source>
        <comment>Soft key that shows dates day first</comment>
        <translation>JJ/MM</translation>
    </message>
</context>
<context>
    <name>ScreenUserTestEdit</name>
    <message>
        <location filename="../screens/tests/ScreenUserTestEdit.ui" line="+32"/>
        <source>User Test</source>
        <translation>Test utilisateur</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
</context>
<context>
    <name>ScreenViewData</name>
    <message>
        <location filename="../screens/data/ScreenViewData.ui" line="+9"/>
        <source>View Data</source>
        <translation>Afficher les données</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Asset</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenViewData.cpp" line="+27"/>
        <source>VIEW</source>
        <translation>VOIR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TRANSFER</source>
        <translation>TRANSF.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SORT</source>
        <translation>TRIER</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataAssetDetails</name>
    <message>
        <location filename="../screens/data/ScreenViewDataAssetDetails.ui" line="+8"/>
        <source>Asset Details</source>
        <translation>Détails appareil</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset ID:</source>
        <translation>ID appareil :</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tested On:</source>
        <translation>Testé le :</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test
Sequence:</source>
        <translation>Séquence
de test :</translation>
    </message>
    <message>
        <location filename="../screens/data/ScreenViewDataAssetDetails.cpp" line="+29"/>
        <source>Results</source>
        <comment>results softkey</comment>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test
Seq</source>
        <comment>test seq softkey</comment>
        <translation>Séquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <comment>Delete softkey</comment>
        <translation>Suppr.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Result Damaged</source>
        <comment>Title of the screen shown for a stored result whose file is damaged</comment>
        <translation>Résultat endommagé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of this result is damaged. Its readings cannot be shown.</source>
        <comment>Shown instead of the readings of a stored result whose bytes do not add up</comment>
        <translation>Le fichier de ce résultat de test est endommagé. Ses mesures ne peuvent pas être affichées.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Delete Test Result?</source>
        <comment>Title of the delete test result screen</comment>
        <translation>Supprimer le résultat ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure?</source>
        <comment>Main message shown when about to delete a test result</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete the current test result</source>
        <comment>Informative message shown when about to delete a test result</comment>
        <translation>Le résultat de test actuel sera supprimé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Test Result</source>
        <comment>Title of the screen shown when a test result could not be deleted</comment>
        <translation>Supprimer le résultat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete test result</source>
        <comment>Main message shown when a test result could not be deleted</comment>
        <translation>Échec de suppression du résultat de test</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataContPowerTestResult</name>
    <message>
        <location filename="../screens/power/ScreenViewDataContPowerTestResult.ui" line="+26"/>
        <source>CONTINUOUS POWER TEST</source>
        <translation>TEST CONTINU DE PUISSANCE</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Power</source>
        <translation>Puiss. eff.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Current</source>
        <translation>Courant eff.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rms Voltage</source>
        <translation>Tension eff.</translation>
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
        <translation>U crête</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>P to P Voltage</source>
        <translation>U crête-crête</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Crest Factor</source>
        <translation>F. de crête</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenViewDataContPowerTestResult.cpp" line="+20"/>
        <location line="+12"/>
        <source>Continuous Power Test</source>
        <comment>Screen title</comment>
        <translation>Test continu de puissance</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+12"/>
        <source>External Power Test</source>
        <comment>Screen title</comment>
        <translation>Test de puissance sur charge externe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continuous Current Test</source>
        <comment>Screen title</comment>
        <translation>Test continu de courant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>External Current Test</source>
        <comment>Screen title</comment>
        <translation>Test de courant sur charge externe</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataGraphPowerTestResult</name>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResult.ui" line="+68"/>
        <source>Test Load:</source>
        <translation>Charge :</translation>
    </message>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResult.cpp" line="+71"/>
        <source>Graph Current Test</source>
        <comment>Screen title</comment>
        <translation>Test de courant graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Power Test</source>
        <comment>Screen title</comment>
        <translation>Test de puissance graphique</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataGraphPowerTestResultPrivate</name>
    <message>
        <location filename="../screens/power/ScreenViewDataGraphPowerTestResultPrivate.cpp" line="+19"/>
        <source>ESU Power</source>
        <comment>Label: the power setting of the stored test</comment>
        <translation>Puiss. ESU</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataHFLeakageTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataHFLeakageTestResult.ui" line="+46"/>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leakage</source>
        <translation>Fuite</translation>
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
        <translation>Réussi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Transféré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Damaged</source>
        <extracomment>Status of a stored result whose file is damaged: its bytes do not add up</extracomment>
        <translation>Endommagé</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataRemTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataRemTestResult.ui" line="+32"/>
        <source>REM Test Result</source>
        <translation>Résultat du test REM</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>UP RESULT</source>
        <translation>RÉSULT. MONTÉE</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>DOWN RESULT</source>
        <translation>RÉSULT. DESCENTE</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataTestResults</name>
    <message>
        <location filename="../screens/data/ScreenViewDataTestResults.cpp" line="+71"/>
        <source>Test Results</source>
        <translation>Résultats des tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VIEW</source>
        <translation>VOIR</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Sequence Name:   %1</source>
        <translation>Nom de séquence :   %1</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Sequence Name: </source>
        <translation>Nom de séquence : </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pass</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataTestSequences</name>
    <message>
        <location filename="../screens/auto/ScreenViewDataTestSequences.cpp" line="+31"/>
        <source>VIEW</source>
        <comment>Shortcut key for the &apos;View&apos; menu item</comment>
        <translation>VOIR</translation>
    </message>
</context>
<context>
    <name>ScreenViewDataUserTestResult</name>
    <message>
        <location filename="../screens/tests/ScreenViewDataUserTestResult.ui" line="+32"/>
        <source>User Test</source>
        <translation>Test utilisateur</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
</context>
<context>
    <name>TestResultManager</name>
    <message>
        <location filename="../store/ApplianceCsvExport.cpp" line="+60"/>
        <source>Pass</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Ignoré</translation>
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
        <translation>COUPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COAG</source>
        <translation>COAG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MONOPOLAR</source>
        <translation>MONOPOLAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BIPOLAR</source>
        <translation>BIPOLAIRE</translation>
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
A Z E R T Y U I O P
Q S D F G H J K L M
  W X C V B N , . É
      Espace</translation>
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
a z e r t y u i o p
q s d f g h j k l m
  w x c v b n , . é
      Espace</translation>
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
      Espace</translation>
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
      Espace</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Space</source>
        <comment>This should be exactly the same as the word specified in the keyboards</comment>
        <translation>Espace</translation>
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
        <translation>Inversée</translation>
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
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Zk::ResultACDCString</name>
    <message>
        <location line="-24"/>
        <source>AC/DC combined</source>
        <comment>Both AC and DC tests performed or the tests AC/DC has no meaning in this context</comment>
        <translation>AC/DC combinés</translation>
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
        <translation>Terre ouverte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Reversed</source>
        <comment>SIP/SOP reversed polarity single fault condition</comment>
        <translation>Source inversée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neutral O/C</source>
        <comment>Neutral open circuit single fault condition</comment>
        <translation>Neutre ouvert</translation>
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
        <translation>Supprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pass</source>
        <comment>The result is a pass</comment>
        <translation>Réussi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fail</source>
        <comment>The result is a fail</comment>
        <translation>Échec</translation>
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
        <translation>Alerte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <comment>There are no results because the asset has been uploaded without results</comment>
        <translation>Transféré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Zk::TestModeString</name>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <comment>A manual test</comment>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semi-automatic</source>
        <comment>A Semi-automatic test</comment>
        <translation>Semi-automatique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <comment>A fully automatic test</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Zk::TestTypeString</name>
    <message>
        <location line="-40"/>
        <source>Visual Only</source>
        <comment>A visual inspection test</comment>
        <translation>Visuel seul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full test</source>
        <comment>A full electrical test</comment>
        <translation>Test complet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <comment>Unrecognised test type</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>default case</comment>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Zk::VqrTestElementDetails</name>
    <message>
        <location filename="../records/ZkVqrTestElementDetails.cpp" line="+45"/>
        <source>Visual Test</source>
        <translation>Contrôle visuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond</source>
        <translation>Continuité de terre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond Negative</source>
        <translation>Continuité de terre négative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Bond 25A</source>
        <translation>Continuité de terre 25 A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation EUT 250V</source>
        <translation>Isolement appareil 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation EUT 500V</source>
        <translation>Isolement appareil 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation AP 250V</source>
        <translation>Isolement PA 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation AP 500V</source>
        <translation>Isolement PA 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation Applied Parts Mains 250V</source>
        <translation>Isolement parties appliquées-secteur 250 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation Applied Parts Mains 500V</source>
        <translation>Isolement parties appliquées-secteur 500 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (Direct)</source>
        <translation>Fuite à la terre (directe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (NFPA99)</source>
        <translation>Fuite à la terre (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (AS/NZS 3551)</source>
        <translation>Fuite à la terre (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth Leakage (AS/NZS 3200)</source>
        <translation>Fuite à la terre (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enclosure Leakage (60601)</source>
        <translation>Fuite de l&apos;enveloppe (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chassis Leakage (NFPA99)</source>
        <translation>Fuite du châssis (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enclosure Leakage (AS/NZS 3200)</source>
        <translation>Fuite de l&apos;enveloppe (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Direct)</source>
        <translation>Fuite de l&apos;appareil (directe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Alternative)</source>
        <translation>Fuite de l&apos;appareil (alternative)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applied Part Leakage (Direct)</source>
        <translation>Fuite partie appliquée (directe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applied Part Leakage (Alternative)</source>
        <translation>Fuite partie appliquée (alternative)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage (60601)</source>
        <translation>Fuite patient (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage (NFPA99)</source>
        <translation>Fuite patient (NFPA99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment Leakage (Differential)</source>
        <translation>Fuite de l&apos;appareil (différentielle)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applied Part Leakage (AS/NZS 3551)</source>
        <translation>Fuite partie appliquée (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage (AS / NZS 3200)</source>
        <translation>Fuite patient (AS / NZS 3200)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage F Type (60601)</source>
        <translation>Fuite patient type F (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Leakage F Type (NFPA 99)</source>
        <translation>Fuite patient type F (NFPA 99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mains Contact Current (AS/NZS 3551)</source>
        <translation>Courant de contact secteur (AS/NZS 3551)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Leakage F Type (AS / NZS 3200)</source>
        <translation>Fuite patient type F (AS / NZS 3200)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Auxiliary Leakage (60601)</source>
        <translation>Courant auxiliaire patient (60601)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Auxiliary AP-AP</source>
        <translation>Auxiliaire patient PA-PA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Auxiliary Applied Part to All Leakage</source>
        <translation>Auxiliaire patient partie appliquée vers toutes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Auxiliary Leakage (AS/NZS 3200)</source>
        <translation>Courant auxiliaire patient (AS/NZS 3200)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Test</source>
        <translation>Test de charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC Wiring Test</source>
        <translation>Test de câblage IEC</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Live Voltage</source>
        <translation>Tension phase</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Load Current</source>
        <translation>Courant de charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Voltage</source>
        <translation>Tension neutre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NIBP Leak Test</source>
        <translation>Test d&apos;étanchéité PNI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Pop-off Test</source>
        <translation>Test de soupape PNI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP settings (O-curve)</source>
        <translation>Réglages PNI (courbe O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Simulation</source>
        <translation>Simulation PNI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Monitor Type</source>
        <translation>Type de moniteur SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Start Simulation</source>
        <translation>SPO2 Démarrer simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Start Chronometer Test</source>
        <translation>SPO2 Démarrer test chronomètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 Chronometer Test</source>
        <translation>SPO2 Test chronomètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 End Chronometer Test</source>
        <translation>SPO2 Terminer test chronomètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Test Settings</source>
        <translation>Réglages test PNI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP02 Test Settings</source>
        <translation>Réglages test SPO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient Test Settings</source>
        <translation>Réglages test patient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start All Tests</source>
        <translation>Lancer tous les tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Static Pressure Test</source>
        <translation>Test de pression statique PNI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIBP Stop Static Pressure Test</source>
        <translation>Arrêt test de pression statique PNI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IBP Static Test</source>
        <translation>Test statique PI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance Wave Test</source>
        <translation>Test des ondes de performance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REM Test</source>
        <translation>Test REM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF Leakage Test</source>
        <translation>Test de fuite HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Continuous Power Test</source>
        <translation>Test continu de puissance</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Graph Power Test</source>
        <translation>Test de puissance graphique</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>External Load Power Test</source>
        <translation>Test de puissance sur charge externe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous Current Test</source>
        <translation>Test continu de courant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph Current Test</source>
        <translation>Test de courant graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Load Current Test</source>
        <translation>Test de courant sur charge externe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Test</source>
        <translation>Test utilisateur</translation>
    </message>
</context>
</TS>
