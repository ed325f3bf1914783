<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChartPicture</name>
    <message>
        <location filename="../src/charts/chartpicture.cpp" line="+103"/>
        <source>%1 · %2 %3×%4 · %5 · %6 mAh · %7 Wh</source>
        <translation>%1 · %2 %3×%4 · %5 · %6 mAh · %7 Wh</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: unknown picture format (use .png or .svg)</source>
        <translation>%1: unbekanntes Bildformat (.png oder .svg verwenden)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot draw the chart for %1</source>
        <translation>Diagramm für %1 kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <location filename="../src/app/commandlineoptions.cpp" line="+14"/>
        <source>Use DEVICE as the charger&apos;s serial port for this run, without storing it.</source>
        <translation>DEVICE für diesen Lauf als serielle Schnittstelle des Ladegeräts verwenden, ohne es zu speichern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect to the charger right after start.</source>
        <translation>Gleich nach dem Start mit dem Ladegerät verbinden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run this run in demo mode with RECORDING: an embedded recording by its name (&quot;Charge 4xLiFe&quot;) or short name (B04-7, C04-7, D04-7, C12-7, C08-1), or a recording file. Nothing is stored.</source>
        <translation>Diesen Lauf im Demo-Modus mit RECORDING zeigen: eine eingebaute Aufzeichnung mit ihrem Namen (&quot;Charge 4xLiFe&quot;) oder Kurznamen (B04-7, C04-7, D04-7, C12-7, C08-1) oder eine Aufzeichnungsdatei. Nichts wird gespeichert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open the Recordings window, the list and charts of past processes, at start.</source>
        <translation>Beim Start das Fenster Aufzeichnungen öffnen, mit Liste und Diagrammen vergangener Vorgänge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the status lines of a Tervox 3 battery charger and announces the end of each process.</source>
        <translation>Zeigt die Statuszeilen eines Tervox-3-Ladegeräts an und meldet das Ende jedes Vorgangs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording files (*.acp) to show in the Recordings window.</source>
        <translation>Aufzeichnungsdateien (*.acp), die im Fenster Aufzeichnungen gezeigt werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The option &apos;--port&apos; needs a device path.</source>
        <translation>Die Option &apos;--port&apos; braucht einen Gerätepfad.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&apos;%1&apos; is no recording file (*.acp) to open.</source>
        <translation>&apos;%1&apos; ist keine Aufzeichnungsdatei (*.acp), die sich öffnen lässt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No recording &apos;%1&apos;: give a recording file, one of the names %2 or one of the short names B04-7, C04-7, D04-7, C12-7, C08-1.</source>
        <translation>Keine Aufzeichnung &apos;%1&apos;: eine Aufzeichnungsdatei angeben, einen der Namen %2 oder einen der Kurznamen B04-7, C04-7, D04-7, C12-7, C08-1.</translation>
    </message>
</context>
<context>
    <name>DaemonOptions</name>
    <message>
        <location filename="../src/daemon/daemonoptions.cpp" line="+27"/>
        <source>Record the charger on DEVICE under NAME (lower-case letters, digits, &apos;_&apos; and &apos;-&apos;). Repeat for every charger.</source>
        <translation>Das Ladegerät an DEVICE unter NAME aufzeichnen (Kleinbuchstaben, Ziffern, &apos;_&apos; und &apos;-&apos;). Für jedes Ladegerät wiederholen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record the charger on DEVICE, named after the device&apos;s file name.</source>
        <translation>Das Ladegerät an DEVICE aufzeichnen, benannt nach dem Dateinamen des Geräts.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep the recordings in DIR (default: the monitor&apos;s recordings folder).</source>
        <translation>Die Aufzeichnungen in DIR ablegen (Standard: der Aufzeichnungsordner des Monitors).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publish to the MQTT broker at URL: mqtt://HOST:PORT, or mqtts://HOST:PORT over TLS.</source>
        <translation>An den MQTT-Broker unter URL veröffentlichen: mqtt://HOST:PORT oder mqtts://HOST:PORT über TLS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log in to the broker as USER.</source>
        <translation>Beim Broker als USER anmelden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the broker password from FILE, which only its owner may read.</source>
        <translation>Das Broker-Passwort aus FILE lesen, das nur sein Besitzer lesen darf.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trust the mqtts:// broker only with a certificate signed by the authority in FILE.</source>
        <translation>Dem mqtts://-Broker nur mit einem Zertifikat vertrauen, das die Stelle in FILE signiert hat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a charger&apos;s process when &quot;stop&quot; arrives on tervox3/NAME/command.</source>
        <translation>Den Vorgang eines Ladegeräts stoppen, wenn &quot;stop&quot; auf tervox3/NAME/command ankommt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Records every process of one or more Tervox 3 chargers, enforces the guards and publishes the chargers&apos; state over MQTT, without a window.</source>
        <translation>Zeichnet jeden Vorgang eines oder mehrerer Tervox-3-Ladegeräte auf, überwacht die Grenzwerte und veröffentlicht den Zustand der Ladegeräte über MQTT, ohne Fenster.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;--charger %1&apos; needs NAME=DEVICE.</source>
        <translation>&apos;--charger %1&apos; braucht NAME=DEVICE.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No charger to record: give &apos;--charger NAME=DEVICE&apos; or &apos;--port DEVICE&apos;.</source>
        <translation>Kein Ladegerät zum Aufzeichnen: &apos;--charger NAME=DEVICE&apos; oder &apos;--port DEVICE&apos; angeben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The charger &apos;%1&apos; needs a device path.</source>
        <translation>Das Ladegerät &apos;%1&apos; braucht einen Gerätepfad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; cannot name a charger: use lower-case letters a-z, digits, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>&apos;%1&apos; taugt nicht als Name eines Ladegeräts: Kleinbuchstaben a-z, Ziffern, &apos;_&apos; und &apos;-&apos; verwenden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two chargers are named &apos;%1&apos;: name each with &apos;--charger NAME=DEVICE&apos;.</source>
        <translation>Zwei Ladegeräte heißen &apos;%1&apos;: jedes mit &apos;--charger NAME=DEVICE&apos; benennen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device &apos;%1&apos; is given twice.</source>
        <translation>Das Gerät &apos;%1&apos; ist zweimal angegeben.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The option &apos;--recordings&apos; needs a folder.</source>
        <translation>Die Option &apos;--recordings&apos; braucht einen Ordner.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The option &apos;--%1&apos; needs &apos;--mqtt URL&apos;.</source>
        <translation>Die Option &apos;--%1&apos; braucht &apos;--mqtt URL&apos;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A password needs a user: give &apos;--mqtt-user USER&apos;.</source>
        <translation>Ein Passwort braucht einen Benutzer: &apos;--mqtt-user USER&apos; angeben.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The option &apos;--mqtt-ca&apos; needs an mqtts:// broker.</source>
        <translation>Die Option &apos;--mqtt-ca&apos; braucht einen mqtts://-Broker.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the CA file &apos;%1&apos;: %2.</source>
        <translation>Die CA-Datei &apos;%1&apos; kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>DemoLineSource</name>
    <message>
        <location filename="../src/charger/demolinesource.cpp" line="+24"/>
        <location line="+22"/>
        <source>Tervox 3 demo mode</source>
        <translation>Tervox 3 Demo-Modus</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <location filename="../src/app/dialogabout.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tervox 3 Charger</source>
        <translation>Tervox 3 Ladegerät</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/app/dialogabout.cpp" line="+14"/>
        <source>version 2R10</source>
        <translation>Version 2R10</translation>
    </message>
</context>
<context>
    <name>DialogGuards</name>
    <message>
        <location filename="../src/app/dialogguards.ui" line="+14"/>
        <source>Guards</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Limits of a live process: above one, the monitor warns once, or warns and stops the charger.</source>
        <translation>Grenzwerte eines laufenden Vorgangs: wird einer überschritten, warnt der Monitor einmal oder warnt und stoppt das Ladegerät.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperatur</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+36"/>
        <location line="+45"/>
        <location line="+36"/>
        <location filename="../src/app/dialogguards.cpp" line="+61"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+36"/>
        <location line="+45"/>
        <location line="+36"/>
        <source>Warn</source>
        <translation>Warnen</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+36"/>
        <location line="+45"/>
        <location line="+36"/>
        <source>Warn and stop</source>
        <translation>Warnen und stoppen</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Cell &amp;voltage</source>
        <translation>Zellen&amp;spannung</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cell s&amp;pread</source>
        <translation>Zellen&amp;drift</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Process t&amp;ime</source>
        <translation>&amp;Vorgangsdauer</translation>
    </message>
    <message>
        <location filename="../src/app/dialogguards.cpp" line="+71"/>
        <source>Each limit must be a number within its range.</source>
        <translation>Jeder Grenzwert muss eine Zahl in seinem Bereich sein.</translation>
    </message>
</context>
<context>
    <name>DialogSettings</name>
    <message>
        <location filename="../src/app/dialogsettings.ui" line="+14"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>BT &amp;port:</source>
        <translation>BT-&amp;Port:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Connect at &amp;start</source>
        <translation>Beim &amp;Start verbinden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Demo Mode</source>
        <translation>&amp;Demo-Modus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Demo mode takes effect at the next start.</source>
        <translation>Der Demo-Modus gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vibrator at the end</source>
        <translation>Vibration am Ende</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play &amp;mp3&apos;s</source>
        <translation>&amp;Eigenen Ton spielen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Record processes</source>
        <translation>Vorgänge &amp;aufzeichnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sta&amp;y on top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Large window</source>
        <translation>&amp;Großes Fenster</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Time Graph</source>
        <translation>&amp;Zeitfenster</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>15min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>30min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>60min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Test D&amp;ata</source>
        <translation>Demo-Da&amp;ten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Balancing 4xLiFe</source>
        <translation>Balancen 4xLiFe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charge 4xLiFe</source>
        <translation>Laden 4xLiFe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Discharge 4xLiFe</source>
        <translation>Entladen 4xLiFe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charge 12xLiFe</source>
        <translation>Laden 12xLiFe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charge 8xNiCd</source>
        <translation>Laden 8xNiCd</translation>
    </message>
</context>
<context>
    <name>EkranBalancer</name>
    <message>
        <location filename="../src/screens/ekranbalancer.cpp" line="+51"/>
        <source>%L1 mV</source>
        <translation>%L1 mV</translation>
    </message>
</context>
<context>
    <name>EkranData</name>
    <message>
        <location filename="../src/screens/ekrandata.cpp" line="+56"/>
        <source>%L1 mV</source>
        <translation>%L1 mV</translation>
    </message>
</context>
<context>
    <name>EkranGraph</name>
    <message>
        <location filename="../src/screens/ekrangraph.cpp" line="+51"/>
        <source> D:%L1 mV </source>
        <translation> D:%L1 mV </translation>
    </message>
</context>
<context>
    <name>EkranVoltage</name>
    <message>
        <location filename="../src/screens/ekranvoltage.cpp" line="+48"/>
        <source>%L1 mV</source>
        <translation>%L1 mV</translation>
    </message>
</context>
<context>
    <name>FileTrash</name>
    <message>
        <location filename="../src/history/filetrash.cpp" line="+177"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>IndexJob</name>
    <message>
        <location filename="../src/history/indexjob.cpp" line="+40"/>
        <source>Listed from the folder: the index is in use by another program and is tried again in a few seconds.</source>
        <translation>Aus dem Ordner gelistet: der Index wird von einem anderen Programm benutzt und in einigen Sekunden erneut versucht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Listed from the folder: the index cannot be used (%1).</source>
        <translation>Aus dem Ordner gelistet: der Index ist nicht nutzbar (%1).</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <location filename="../src/app/maindialog.cpp" line="+67"/>
        <source>Error in process !</source>
        <translation>Fehler im Vorgang!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process aborted by user.</source>
        <translation>Vorgang vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process completed.</source>
        <translation>Vorgang abgeschlossen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>MQTT: %1</source>
        <translation>MQTT: %1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Guards</source>
        <translation>&amp;Grenzwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recordings</source>
        <translation>&amp;Aufzeichnungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;One Cell</source>
        <translation>Eine &amp;Zelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;play…</source>
        <translation>&amp;Wiedergabe…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+618"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+618"/>
        <source>Graph</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <location line="-393"/>
        <location line="+395"/>
        <source>Balancer</source>
        <translation>Balancer</translation>
    </message>
    <message>
        <location line="-394"/>
        <location line="+395"/>
        <source>Voltage</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <location line="-555"/>
        <location line="+62"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>A process is running on %1.</source>
        <translation>Auf %1 läuft ein Vorgang.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep watching</source>
        <translation>Weiter überwachen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Quitting now stops the recording of the process. The charger goes on with its process.</source>
        <translation>Beenden stoppt jetzt die Aufzeichnung des Vorgangs. Das Ladegerät setzt seinen Vorgang fort.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quitting now stops the guards and the alarms (link lost, guard limits, end of process). The charger goes on with its process.</source>
        <translation>Beenden stoppt jetzt die Grenzwerte und die Alarme (Verbindung verloren, Grenzwert, Vorgangsende). Das Ladegerät setzt seinen Vorgang fort.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitting now stops the recording of the process and the guards and the alarms (link lost, guard limits, end of process). The charger goes on with its process.</source>
        <translation>Beenden stoppt jetzt die Aufzeichnung des Vorgangs sowie die Grenzwerte und die Alarme (Verbindung verloren, Grenzwert, Vorgangsende). Das Ladegerät setzt seinen Vorgang fort.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Do you want to leave the application ?</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The stop command was sent to the charger.</source>
        <translation>Der Stoppbefehl wurde an das Ladegerät gesendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guard limit</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot open port</source>
        <translation>Port lässt sich nicht öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open port %1</source>
        <translation>Port %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot record into %1: %2</source>
        <translation>Aufzeichnen in %1 nicht möglich: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lines of the process are kept in memory and written as soon as the folder takes them again.</source>
        <translation>Die Zeilen des Vorgangs bleiben im Speicher und werden geschrieben, sobald der Ordner sie wieder annimmt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recording again: every waiting line was written.</source>
        <translation>Aufzeichnung läuft wieder: alle wartenden Zeilen sind geschrieben.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No data from the charger for 15 s during the process.</source>
        <translation>Während des Vorgangs 15 s lang keine Daten vom Ladegerät.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>&amp;Replay</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Jump to end</source>
        <translation>Zum Ende springen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop replay</source>
        <translation>Wiedergabe stoppen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Replay a recording</source>
        <translation>Aufzeichnung wiedergeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recordings (*.acp);;All files (*)</source>
        <translation>Aufzeichnungen (*.acp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The charger is connected: a replay would mix its lines with the charger&apos;s. Disconnect first (Menu → Disconnect), then replay.</source>
        <translation>Das Ladegerät ist verbunden: eine Wiedergabe würde ihre Zeilen mit denen des Ladegeräts mischen. Erst trennen (Menü → Trennen), dann wiedergeben.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../src/app/mainform.ui" line="+35"/>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
</context>
<context>
    <name>MosquittoLibrary</name>
    <message>
        <location filename="../src/mqtt/mosquittolibrary.cpp" line="+30"/>
        <source>The MQTT library cannot be loaded: %1</source>
        <translation>Die MQTT-Bibliothek kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>MqttBroker</name>
    <message>
        <location filename="../src/mqtt/mqttbroker.cpp" line="+12"/>
        <location line="+11"/>
        <source>&apos;%1&apos; is not a broker URL: give mqtt://HOST:PORT or mqtts://HOST:PORT.</source>
        <translation>&apos;%1&apos; ist keine Broker-URL: mqtt://HOST:PORT oder mqtts://HOST:PORT angeben.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The broker URL must not hold a user or password: give them with &apos;--mqtt-user&apos; and &apos;--mqtt-password-file&apos;.</source>
        <translation>Die Broker-URL darf keinen Benutzer und kein Passwort enthalten: diese mit &apos;--mqtt-user&apos; und &apos;--mqtt-password-file&apos; angeben.</translation>
    </message>
</context>
<context>
    <name>MqttPasswordFile</name>
    <message>
        <location filename="../src/mqtt/mqttpasswordfile.cpp" line="+11"/>
        <source>The password file &apos;%1&apos; can be read by others: make it readable by its owner alone (chmod 600 &apos;%1&apos;).</source>
        <translation>Die Passwortdatei &apos;%1&apos; ist für andere lesbar: nur für ihren Besitzer lesbar machen (chmod 600 &apos;%1&apos;).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read the password file &apos;%1&apos;: %2.</source>
        <translation>Die Passwortdatei &apos;%1&apos; kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The password file &apos;%1&apos; holds no password.</source>
        <translation>Die Passwortdatei &apos;%1&apos; enthält kein Passwort.</translation>
    </message>
</context>
<context>
    <name>MqttSettings</name>
    <message>
        <location filename="../src/mqtt/mqttsettings.cpp" line="+21"/>
        <source>The charger&apos;s name &apos;%1&apos; may hold only a-z, 0-9, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>Der Name des Ladegeräts &apos;%1&apos; darf nur a-z, 0-9, &apos;_&apos; und &apos;-&apos; enthalten.</translation>
    </message>
</context>
<context>
    <name>PackHistoryChart</name>
    <message>
        <location filename="../src/historyview/packhistorychart.cpp" line="+13"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charge moved (mAh)</source>
        <translation>Geladen/entladen (mAh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal resistance (mΩ)</source>
        <translation>Innenwiderstand (mΩ)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Charged</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discharged</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resistance</source>
        <translation>Innenwiderstand</translation>
    </message>
</context>
<context>
    <name>PackHistoryModel</name>
    <message>
        <location filename="../src/history/packhistorymodel.cpp" line="+89"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charged (mAh)</source>
        <translation>Geladen (mAh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharged (mAh)</source>
        <translation>Entladen (mAh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance (mΩ)</source>
        <translation>Innenwiderstand (mΩ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max temp. (°C)</source>
        <translation>Max. Temp. (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spread (mV)</source>
        <translation>Drift (mV)</translation>
    </message>
</context>
<context>
    <name>PackHistoryView</name>
    <message>
        <location filename="../src/historyview/packhistoryview.ui" line="+11"/>
        <source>Pa&amp;ck:</source>
        <translation>&amp;Akku:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Give processes a pack label in the list to follow a pack here.</source>
        <translation>Vorgängen in der Liste eine Akku-Bezeichnung geben, um einem Akku hier zu folgen.</translation>
    </message>
</context>
<context>
    <name>PackLabels</name>
    <message>
        <location filename="../src/history/packlabels.cpp" line="+40"/>
        <location line="+10"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than %1 KiB</source>
        <translation>größer als %1 KiB</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no free name beside it</source>
        <translation>kein freier Name daneben</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>does not parse: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not parse: not a JSON object</source>
        <translation>nicht lesbar: kein JSON-Objekt</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The labels file %1 cannot be read (%2) nor kept aside: %3</source>
        <translation>Die Bezeichnungsdatei %1 kann weder gelesen (%2) noch beiseitegelegt werden: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The labels file %1 could not be read (%2); it is kept as %3.</source>
        <translation>Die Bezeichnungsdatei %1 konnte nicht gelesen werden (%2); sie ist als %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>PortFailure</name>
    <message>
        <location filename="../src/link/portfailure.cpp" line="+109"/>
        <source>You may not open %1: it belongs to the group &quot;%2&quot;, and the user %3 is not in it. Add yourself to the group with

sudo usermod -aG %2 %3

then log out and in again: the group counts only from a new login.</source>
        <translation>Sie dürfen %1 nicht öffnen: es gehört der Gruppe &quot;%2&quot;, und der Benutzer %3 ist nicht darin. Treten Sie der Gruppe bei mit

sudo usermod -aG %2 %3

und melden Sie sich ab und wieder an: die Gruppe gilt erst ab einer neuen Anmeldung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is in use by %2. Close that program or let it release the port, then choose Connect again.</source>
        <translation>%1 wird von %2 benutzt. Das Programm schließen oder den Port freigeben lassen, dann erneut Verbinden wählen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is in use by another program (%2). Close that program, then choose Connect again.</source>
        <translation>%1 wird von einem anderen Programm benutzt (%2). Das Programm schließen, dann erneut Verbinden wählen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no device %1. A Bluetooth charger must first be paired (for example with bluetoothctl) and bound to a serial device with rfcomm:

sudo rfcomm bind 0 CHARGER-ADDRESS

gives /dev/rfcomm0. Or type the path of the charger&apos;s device in Menu → Settings.</source>
        <translation>Es gibt kein Gerät %1. Ein Bluetooth-Ladegerät muss zuerst gekoppelt (zum Beispiel mit bluetoothctl) und mit rfcomm an ein serielles Gerät gebunden werden:

sudo rfcomm bind 0 CHARGER-ADDRESS

ergibt /dev/rfcomm0. Oder den Pfad des Ladegeräts unter Menü → Einstellungen eingeben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is no serial device: no charger can talk through it. Choose the charger&apos;s device, such as /dev/rfcomm0 or /dev/ttyUSB0, in Menu → Settings.</source>
        <translation>%1 ist keine serielle Schnittstelle: Kein Ladegerät kann darüber sprechen. Wählen Sie das Gerät des Ladegeräts, etwa /dev/rfcomm0 oder /dev/ttyUSB0, unter Menü → Einstellungen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system says: %1. Check the device and its connection, then choose Connect again.</source>
        <translation>Das System meldet: %1. Gerät und Verbindung prüfen, dann erneut Verbinden wählen.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
</context>
<context>
    <name>ProcessChart</name>
    <message>
        <location filename="../src/charts/processchart.cpp" line="+94"/>
        <source>Time from the start (h:mm)</source>
        <translation>Zeit seit dem Start (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack voltage (V)</source>
        <translation>Akkuspannung (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current (A)</source>
        <translation>Strom (A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cell voltage (V)</source>
        <translation>Zellenspannung (V)</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <location filename="../src/history/processentry.cpp" line="+42"/>
        <source>%1S %2</source>
        <translation>%1S %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unreadable</source>
        <translation>Unlesbar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unfinished</source>
        <translation>Unvollendet</translation>
    </message>
</context>
<context>
    <name>ProcessGuard</name>
    <message>
        <location filename="../src/guard/processguard.cpp" line="+128"/>
        <location line="+1"/>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 %2 above the limit of %3</source>
        <translation>%1 %2 über dem Grenzwert von %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell voltage</source>
        <translation>Zellenspannung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell spread</source>
        <translation>Zellendrift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process time</source>
        <translation>Vorgangsdauer</translation>
    </message>
</context>
<context>
    <name>ProcessListModel</name>
    <message>
        <location filename="../src/history/processlistmodel.cpp" line="+271"/>
        <source>Unreadable: %1</source>
        <translation>Unlesbar: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack</source>
        <translation>Akku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charge (mAh)</source>
        <translation>Ladung (mAh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy (Wh)</source>
        <translation>Energie (Wh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max temp. (°C)</source>
        <translation>Max. Temp. (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spread (mV)</source>
        <translation>Drift (mV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack label</source>
        <translation>Akku-Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>ProcessRecorder</name>
    <message>
        <location filename="../src/recordings/processrecorder.cpp" line="+291"/>
        <source>no free file name for %1</source>
        <translation>kein freier Dateiname für %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the file system takes no more bytes</source>
        <translation>das Dateisystem nimmt keine Bytes mehr an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; a part of a line stays until the next try cuts it off</source>
        <translation>%1; ein Teil einer Zeile bleibt, bis der nächste Versuch ihn abschneidet</translation>
    </message>
</context>
<context>
    <name>ProcessSummary</name>
    <message>
        <location filename="../src/record/processsummary.cpp" line="+60"/>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charge: %1 mAh</source>
        <translation>Ladung: %1 mAh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: %1 Wh</source>
        <translation>Energie: %1 Wh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max temperature: %1 °C</source>
        <translation>Max. Temperatur: %1 °C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cells: %1 – %2 V (spread %3 mV)</source>
        <translation>Zellen: %1 – %2 V (Drift %3 mV)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Guards crossed:</source>
        <translation>Überschrittene Grenzwerte:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>after %1: %2</source>
        <translation>nach %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <location filename="../src/cli/programoptions.cpp" line="+38"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>&apos;%1 --help&apos; gibt weitere Informationen.
</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/record/tervox3data.cpp" line="+234"/>
        <source>Charge</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balancing</source>
        <translation>Balancen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Kein</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <location filename="../src/recordings/readfailure.cpp" line="+69"/>
        <source>larger than %1 MiB, not read</source>
        <translation>größer als %1 MiB, nicht gelesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped after %1 MiB, more than any recording holds</source>
        <translation>nach %1 MiB angehalten, mehr als eine Aufzeichnung je enthält</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no status line that parses</source>
        <translation>keine lesbare Statuszeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
</context>
<context>
    <name>RecordingCsv</name>
    <message>
        <location filename="../src/recordings/recordingcsv.cpp" line="+111"/>
        <source>cannot create a temporary file: %1</source>
        <translation>temporäre Datei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+68"/>
        <source>cannot read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>the piped input is longer than %1 MiB; save it to a file and export the file</source>
        <translation>die Eingabe aus der Pipe ist länger als %1 MiB; sie in eine Datei speichern und die Datei exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot write a temporary file: %1</source>
        <translation>temporäre Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot read a temporary file: %1</source>
        <translation>temporäre Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the input cannot be read twice: %1</source>
        <translation>die Eingabe kann nicht zweimal gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>cannot write: %1</source>
        <translation>nicht schreibbar: %1</translation>
    </message>
</context>
<context>
    <name>RecordingImport</name>
    <message>
        <location filename="../src/recordings/recordingimport.cpp" line="+25"/>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot create the folder %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot copy %1: %2</source>
        <translation>%1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no free name for %1</source>
        <translation>kein freier Name für %1</translation>
    </message>
</context>
<context>
    <name>RecordingIndex</name>
    <message>
        <location filename="../src/history/recordingindex.cpp" line="+160"/>
        <source>cannot create the folder %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>RecordingReplay</name>
    <message>
        <location filename="../src/recordings/recordingreplay.cpp" line="+28"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 holds no status line.</source>
        <translation>%1 enthält keine Statuszeile.</translation>
    </message>
</context>
<context>
    <name>RecordingsWindow</name>
    <message>
        <location filename="../src/historyview/recordingswindow.ui" line="+14"/>
        <source>Recordings</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The list of recordings needs Qt&apos;s SQLite driver, which is not installed: install the package %1 and open this window again.</source>
        <translation>Die Liste der Aufzeichnungen braucht den SQLite-Treiber von Qt, der nicht installiert ist: Installieren Sie das Paket %1 und öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Processes</source>
        <translation>Vor&amp;gänge</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Replay the selected process in the monitor&apos;s window</source>
        <translation>Den gewählten Vorgang im Fenster des Monitors wiedergeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replay</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show &amp;folder</source>
        <translation>&amp;Ordner zeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete…</source>
        <translation>&amp;Löschen…</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Cell &amp;voltages</source>
        <translation>&amp;Zellenspannungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>F&amp;it</source>
        <translation>Ein&amp;passen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save picture…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Pack &amp;history</source>
        <translation>Akku-&amp;Verlauf</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Indexing %v / %m</source>
        <translation>Indizieren %v / %m</translation>
    </message>
    <message>
        <location filename="../src/historyview/recordingswindow.cpp" line="+171"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>All modes</source>
        <translation>Alle Modi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All packs</source>
        <translation>Alle Akkus</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot write the label of %1: %2</source>
        <translation>Bezeichnung von %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+236"/>
        <source>The first %1 of %n selected processes are charted.</source>
        <translation>
            <numerusform>Die ersten %1 von %n gewählten Vorgang werden gezeigt.</numerusform>
            <numerusform>Die ersten %1 von %n gewählten Vorgängen werden gezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Processes: %1 in %2</source>
        <translation>Vorgänge: %1 in %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Set pack label…</source>
        <translation>Akku-Bezeichnung setzen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pack history of &quot;%1&quot;</source>
        <translation>Akku-Verlauf von &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replay in the monitor</source>
        <translation>Im Monitor wiedergeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save chart as picture…</source>
        <translation>Diagramm als Bild speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show folder</source>
        <translation>Ordner zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pack label</source>
        <translation>Akku-Bezeichnung</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Pack label of %n process(es), e.g. &quot;4S 2200 red&quot;:</source>
        <translation>
            <numerusform>Akku-Bezeichnung von %n Vorgang, z. B. &quot;4S 2200 rot&quot;:</numerusform>
            <numerusform>Akku-Bezeichnung von %n Vorgängen, z. B. &quot;4S 2200 rot&quot;:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open recordings</source>
        <translation>Aufzeichnungen öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recordings (*.acp)</source>
        <translation>Aufzeichnungen (*.acp)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export CSV to</source>
        <translation>CSV exportieren nach</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+8"/>
        <source>Delete recordings</source>
        <translation>Aufzeichnungen löschen</translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>Move %n recording file(s) to the trash?

%1</source>
        <translation>
            <numerusform>%n Aufzeichnungsdatei in den Papierkorb verschieben?

%1</numerusform>
            <numerusform>%n Aufzeichnungsdateien in den Papierkorb verschieben?

%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot move to the trash:
%1</source>
        <translation>Nicht in den Papierkorb verschiebbar:
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+39"/>
        <source>%n processes compared: %1 to %2</source>
        <translation>
            <numerusform>%n Vorgang verglichen: %1 bis %2</numerusform>
            <numerusform>%n Vorgänge verglichen: %1 bis %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select a process to chart first.</source>
        <translation>Zuerst einen Vorgang für das Diagramm wählen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the chart as a picture</source>
        <translation>Diagramm als Bild speichern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width x height in pixels:</source>
        <translation>Breite x Höhe in Pixeln:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 1200x800.</source>
        <translation>Die Größe muss BREITExHÖHE in Pixeln sein, je %1 bis %2, etwa 1200x800.</translation>
    </message>
</context>
<context>
    <name>ReplayClock</name>
    <message>
        <location filename="../src/recordings/replayclock.cpp" line="+39"/>
        <source>fastest</source>
        <translation>schnellstmöglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
</context>
<context>
    <name>ReplayLineSource</name>
    <message>
        <location filename="../src/charger/replaylinesource.cpp" line="+20"/>
        <source>Replay %1 %2, paused</source>
        <translation>Wiedergabe %1 %2, pausiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replay %1 %2, ended</source>
        <translation>Wiedergabe %1 %2, beendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replay %1 %2</source>
        <translation>Wiedergabe %1 %2</translation>
    </message>
</context>
<context>
    <name>SerialLineSource</name>
    <message>
        <location filename="../src/charger/seriallinesource.cpp" line="+35"/>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot open port %1</source>
        <translation>Port %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Disconnect from %1</source>
        <translation>Getrennt von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port %1 is closed.</source>
        <translation>Port %1 ist geschlossen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reconnected to %1</source>
        <translation>Wieder verbunden mit %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Lost connection to the BT.</source>
        <translation>BT-Verbindung verloren.</translation>
    </message>
</context>
<context>
    <name>StatusLineCheck</name>
    <message>
        <location filename="../src/recordings/statuslinecheck.cpp" line="+28"/>
        <source>bad number in field %1 (%2)</source>
        <translation>ungültige Zahl in Feld %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>resistance</source>
        <translation>Innenwiderstand</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cell %1 voltage</source>
        <translation>Spannung Zelle %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>bad cell count</source>
        <translation>ungültige Zellenzahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown mode letter %1</source>
        <translation>unbekannter Modusbuchstabe %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bad cell type code</source>
        <translation>ungültiger Zellentyp-Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cell type code %1 out of range</source>
        <translation>Zellentyp-Code %1 außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>empty line</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not start with &apos;#&apos;</source>
        <translation>beginnt nicht mit &apos;#&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wrong field count: %1 (expected %2)</source>
        <translation>falsche Feldanzahl: %1 (erwartet %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>header length %1 (expected %2)</source>
        <translation>Kopflänge %1 (erwartet %2)</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <location filename="../tools/tervox3-tool/toolcommands.cpp" line="+76"/>
        <source>completed</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aborted by the user</source>
        <translation>vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no end marker</source>
        <translation>keine Endemarke</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Process %1: %2 %3x%4, lines %5-%6, %7</source>
        <translation>Vorgang %1: %2 %3x%4, Zeilen %5-%6, %7</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 #%2</source>
        <translation>%1 #%2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Charger simulator and recording tool of the Tervox 3 monitor.

Commands:
  play DEVICE [FILE]  send a recording over a serial device as the charger does
  csv FILE            write a recording as CSV for spreadsheets
  summary FILE        duration, charge, energy, temperature, cells per process
  check FILE          list the lines that do not parse, with the reason
  plot FILE -o OUT    draw each process&apos;s chart as a PNG or SVG picture

FILE is a recording file (status lines, as the monitor records them) or the
name of an embedded recording: B04-7, C04-7, D04-7, C12-7 or C08-1.
&apos;%1 COMMAND --help&apos; shows the options of a command.</source>
        <translation>Ladegerät-Simulator und Aufzeichnungswerkzeug des Tervox-3-Monitors.

Befehle:
  play DEVICE [FILE]  eine Aufzeichnung wie das Ladegerät über ein serielles Gerät senden
  csv FILE            eine Aufzeichnung als CSV für Tabellenkalkulationen schreiben
  summary FILE        Dauer, Ladung, Energie, Temperatur, Zellen je Vorgang
  check FILE          die nicht lesbaren Zeilen mit Grund auflisten
  plot FILE -o OUT    das Diagramm jedes Vorgangs als PNG- oder SVG-Bild zeichnen

FILE ist eine Aufzeichnungsdatei (Statuszeilen, wie der Monitor sie aufzeichnet)
oder der Name einer eingebauten Aufzeichnung: B04-7, C04-7, D04-7, C12-7 oder C08-1.
&apos;%1 COMMAND --help&apos; zeigt die Optionen eines Befehls.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+439"/>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <location line="-436"/>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>play, csv, summary, check or plot.</source>
        <translation>play, csv, summary, check oder plot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The command&apos;s arguments.</source>
        <translation>Die Argumente des Befehls.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plays the charger: sends the lines of a recording over a serial device (19200 baud,
8N1, no flow control), each with CR LF, one every interval, and prints what the
device receives. When the monitor sends the stop command &quot;#STOP&quot;, the next line
carries the end marker &apos;M&apos; (aborted by the user) and the simulator ends, as the
charger ends the process. It also ends after the last line. With --speed the
lines follow the time stamps they carry, so a recorded charge plays at its true
pace (--speed 1) or faster. With --drop-after N it falls silent after N lines but
keeps the device open, as a charger out of radio range, until it is ended.</source>
        <translation>Spielt das Ladegerät: sendet die Zeilen einer Aufzeichnung über ein serielles Gerät
(19200 Baud, 8N1, ohne Flusskontrolle), jede mit CR LF, eine je Intervall, und gibt
aus, was das Gerät empfängt. Sendet der Monitor den Stoppbefehl &quot;#STOP&quot;, trägt die
nächste Zeile die Endemarke &apos;M&apos; (vom Benutzer abgebrochen) und der Simulator endet,
wie das Ladegerät den Vorgang beendet. Er endet auch nach der letzten Zeile. Mit
--speed folgen die Zeilen ihren Zeitstempeln, sodass eine aufgezeichnete Ladung in
ihrem echten Tempo (--speed 1) oder schneller läuft. Mit --drop-after N verstummt
er nach N Zeilen, hält das Gerät aber offen wie ein Ladegerät außer Funkreichweite,
bis er beendet wird.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Serial device, e.g. /dev/ttyUSB0 or one end of a socat pty pair.</source>
        <translation>Serielles Gerät, z. B. /dev/ttyUSB0 oder ein Ende eines socat-pty-Paars.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recording file or embedded recording name (default %1).</source>
        <translation>Aufzeichnungsdatei oder Name einer eingebauten Aufzeichnung (Standard %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Milliseconds between two lines (default %1).</source>
        <translation>Millisekunden zwischen zwei Zeilen (Standard %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pace the lines by their own time stamps divided by x (1: as the charger sent them, 60: an hour in a minute) instead of a fixed interval.</source>
        <translation>Die Zeilen nach ihren Zeitstempeln geteilt durch x takten (1: wie das Ladegerät sie sandte, 60: eine Stunde in einer Minute) statt in festem Intervall.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send only the first n lines, then keep the device open and silent.</source>
        <translation>Nur die ersten n Zeilen senden, dann das Gerät offen und still halten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the interval must be a whole number of milliseconds, at least 1</source>
        <translation>das Intervall muss eine ganze Zahl Millisekunden sein, mindestens 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--interval and --speed cannot be used together</source>
        <translation>--interval und --speed können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the speed must be a number above 0, such as 1, 10 or 60</source>
        <translation>die Geschwindigkeit muss eine Zahl über 0 sein, etwa 1, 10 oder 60</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--drop-after needs a whole number of lines, 0 or more</source>
        <translation>--drop-after braucht eine ganze Zahl Zeilen, 0 oder mehr</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+176"/>
        <location line="+39"/>
        <location line="+90"/>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-318"/>
        <source>%1 holds no line to send</source>
        <translation>%1 enthält keine Zeile zum Senden</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+366"/>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="-360"/>
        <source>cannot set up %1: %2</source>
        <translation>%1 kann nicht eingerichtet werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>-- silent after %n line(s), the device stays open (Ctrl+C ends)</source>
        <translation>
            <numerusform>-- still nach %n Zeile, das Gerät bleibt offen (Ctrl+C beendet)</numerusform>
            <numerusform>-- still nach %n Zeilen, das Gerät bleibt offen (Ctrl+C beendet)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42"/>
        <source>cannot send the last line to %1: %2</source>
        <translation>die letzte Zeile kann nicht an %1 gesendet werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Writes a recording as CSV (RFC 4180; &apos;.&apos; as the decimal point): one row per status
line that parses with elapsed time, mode, cell type and count, the status flags
flag1, flag3 (the end marker) and flag4, voltage, current, temperature, energy,
resistance and, for lines with per-cell data, each cell&apos;s voltage and balancing
level. Empty fields: temperature and resistance not measured, cells without data.
FILE may be a pipe, such as /dev/stdin, of up to %1 MiB.</source>
        <translation>Schreibt eine Aufzeichnung als CSV (RFC 4180; &apos;.&apos; als Dezimalpunkt): eine Zeile je
lesbarer Statuszeile mit verstrichener Zeit, Modus, Zellentyp und -zahl, den
Statusflags flag1, flag3 (die Endemarke) und flag4, Spannung, Strom, Temperatur,
Energie, Innenwiderstand und, bei Zeilen mit Zellendaten, Spannung und
Balancierstufe jeder Zelle. Leere Felder: Temperatur und Innenwiderstand nicht
gemessen, Zellen ohne Daten. FILE darf eine Pipe wie /dev/stdin sein, bis %1 MiB.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write to this file instead of the standard output.</source>
        <translation>In diese Datei statt in die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1: %2 of %n line(s) do not parse and are left out</source>
        <translation>
            <numerusform>%1: %2 von %n Zeile nicht lesbar und ausgelassen</numerusform>
            <numerusform>%1: %2 von %n Zeilen nicht lesbar und ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows for each process of a recording its duration, charge, energy, highest
temperature and final cell voltages. A recording is split into processes where
the monitor starts a new one: after an end marker, or when the cell count, cell
type or mode changes or the time goes back. It lists the guards a process went
above, with the limits set in the monitor (Menu → Guards), and when. Reading
stops with an error after %1 MiB. Exits with 1 when the file holds no status
line that parses.</source>
        <translation>Zeigt für jeden Vorgang einer Aufzeichnung Dauer, Ladung, Energie, höchste
Temperatur und letzte Zellenspannungen. Eine Aufzeichnung wird dort in Vorgänge
geteilt, wo der Monitor einen neuen beginnt: nach einer Endemarke oder wenn sich
Zellenzahl, Zellentyp oder Modus ändern oder die Zeit zurückgeht. Listet die
überschrittenen Grenzwerte mit den im Monitor gesetzten Grenzen (Menü → Grenzwerte)
und wann. Das Lesen stoppt mit einem Fehler nach %1 MiB. Endet mit 1, wenn die
Datei keine lesbare Statuszeile enthält.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1: no status line that parses</source>
        <translation>%1: keine lesbare Statuszeile</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lists every line of a recording that the monitor would reject, with its line
number and the first reason. Exits with 1 when there is any. Reading stops with
an error after %1 MiB.</source>
        <translation>Listet jede Zeile einer Aufzeichnung, die der Monitor verwerfen würde, mit
Zeilennummer und erstem Grund. Endet mit 1, wenn es eine gibt. Das Lesen stoppt
mit einem Fehler nach %1 MiB.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line longer than %1 bytes</source>
        <translation>Zeile länger als %1 Bytes</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1: %n line(s), %2 do not parse</source>
        <translation>
            <numerusform>%1: %n Zeile, %2 nicht lesbar</numerusform>
            <numerusform>%1: %n Zeilen, %2 nicht lesbar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Draws the chart of a recorded process: pack voltage, current and temperature
over the time from the start, with a title line (date, mode, pack, duration,
charge, energy) and a legend, as PNG or SVG by the suffix of OUT. A recording
of several processes gives one picture each, OUT-1.png, OUT-2.png ..., of its
first %1 processes, unless --process chooses one. A long process is thinned to
the lowest and highest values of each stretch, so its shape stays. Needs no
display.</source>
        <translation>Zeichnet das Diagramm eines aufgezeichneten Vorgangs: Akkuspannung, Strom und
Temperatur über der Zeit seit dem Start, mit Titelzeile (Datum, Modus, Akku, Dauer,
Ladung, Energie) und Legende, als PNG oder SVG nach der Endung von OUT. Eine
Aufzeichnung mehrerer Vorgänge ergibt je ein Bild, OUT-1.png, OUT-2.png ..., ihrer
ersten %1 Vorgänge, außer --process wählt einen. Ein langer Vorgang wird auf die
kleinsten und größten Werte jedes Abschnitts ausgedünnt, so bleibt seine Form.
Braucht keine Anzeige.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture to write: a .png or .svg file.</source>
        <translation>Das zu schreibende Bild: eine .png- oder .svg-Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Width x height in pixels (default 1200x800), each %1 to %2.</source>
        <translation>Breite x Höhe in Pixeln (Standard 1200x800), je %1 bis %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Also draw the voltage of every cell.</source>
        <translation>Auch die Spannung jeder Zelle zeichnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw only process n (1 is the first, as &apos;summary&apos; numbers them).</source>
        <translation>Nur Vorgang n zeichnen (1 ist der erste, wie &apos;summary&apos; sie nummeriert).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no picture to write: give -o OUT.png or -o OUT.svg</source>
        <translation>kein Bild zu schreiben: -o OUT.png oder -o OUT.svg angeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown picture format &apos;%1&apos;: use .png or .svg</source>
        <translation>unbekanntes Bildformat &apos;%1&apos;: .png oder .svg verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 1200x800</source>
        <translation>die Größe muss BREITExHÖHE in Pixeln sein, je %1 bis %2, etwa 1200x800</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--process takes a process number, 1 for the first</source>
        <translation>--process nimmt eine Vorgangsnummer, 1 für den ersten</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 holds no process: no status line parses</source>
        <translation>%1 enthält keinen Vorgang: keine Statuszeile ist lesbar</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 holds %n process(es); --process %2 is not one of them</source>
        <translation>
            <numerusform>%1 enthält %n Vorgang; --process %2 gehört nicht dazu</numerusform>
            <numerusform>%1 enthält %n Vorgänge; --process %2 gehört nicht dazu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 holds %n processes; pictures of the first %2 are written, --process N draws any other.</source>
        <translation>
            <numerusform>%1 enthält %n Vorgang; Bilder der ersten %2 werden geschrieben, --process N zeichnet jeden anderen.</numerusform>
            <numerusform>%1 enthält %n Vorgänge; Bilder der ersten %2 werden geschrieben, --process N zeichnet jeden anderen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>missing argument</source>
        <translation>Argument fehlt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>too many arguments</source>
        <translation>zu viele Argumente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Recording file or embedded recording name.</source>
        <translation>Aufzeichnungsdatei oder Name einer eingebauten Aufzeichnung.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot read %1: not a regular file or a pipe</source>
        <translation>%1 kann nicht gelesen werden: keine reguläre Datei und keine Pipe</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Run &apos;%1 --help&apos; for the commands and their use.</source>
        <translation>&apos;%1 --help&apos; zeigt die Befehle und ihren Gebrauch.</translation>
    </message>
</context>
</TS>
