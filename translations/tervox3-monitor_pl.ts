<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>%1: nieznany format obrazu (użyj .png lub .svg)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot draw the chart for %1</source>
        <translation>nie można narysować wykresu dla %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <location filename="../src/app/commandlineoptions.cpp" line="+14"/>
        <source>Use DEVICE as the charger&apos;s serial port for this run, without storing it.</source>
        <translation>Użyj DEVICE jako portu szeregowego ładowarki w tym uruchomieniu, bez zapamiętywania go.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect to the charger right after start.</source>
        <translation>Połącz z ładowarką zaraz po uruchomieniu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run this run in demo mode with RECORDING: an embedded recording by its name (&quot;Charge 4xLiFe&quot;) or short name (B04-7, C04-7, D04-7, C12-7, C08-1), or a recording file. Nothing is stored.</source>
        <translation>Uruchom tym razem w trybie demo z nagraniem RECORDING: wbudowanym, wskazanym nazwą (&quot;Charge 4xLiFe&quot;) lub nazwą skróconą (B04-7, C04-7, D04-7, C12-7, C08-1), albo z pliku nagrania. Nic nie zostaje zapamiętane.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open the Recordings window, the list and charts of past processes, at start.</source>
        <translation>Otwórz przy starcie okno Nagrania z listą i wykresami minionych procesów.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the status lines of a Tervox 3 battery charger and announces the end of each process.</source>
        <translation>Pokazuje linie stanu ładowarki Tervox 3 i sygnalizuje zakończenie każdego procesu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording files (*.acp) to show in the Recordings window.</source>
        <translation>Pliki nagrań (*.acp) do pokazania w oknie Nagrania.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The option &apos;--port&apos; needs a device path.</source>
        <translation>Opcja &apos;--port&apos; wymaga ścieżki urządzenia.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&apos;%1&apos; is no recording file (*.acp) to open.</source>
        <translation>&apos;%1&apos; nie jest plikiem nagrania (*.acp), który można otworzyć.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No recording &apos;%1&apos;: give a recording file, one of the names %2 or one of the short names B04-7, C04-7, D04-7, C12-7, C08-1.</source>
        <translation>Brak nagrania &apos;%1&apos;: podaj plik nagrania, jedną z nazw %2 lub jedną z nazw skróconych B04-7, C04-7, D04-7, C12-7, C08-1.</translation>
    </message>
</context>
<context>
    <name>DaemonOptions</name>
    <message>
        <location filename="../src/daemon/daemonoptions.cpp" line="+27"/>
        <source>Record the charger on DEVICE under NAME (lower-case letters, digits, &apos;_&apos; and &apos;-&apos;). Repeat for every charger.</source>
        <translation>Nagrywaj ładowarkę na DEVICE pod nazwą NAME (małe litery, cyfry, &apos;_&apos; i &apos;-&apos;). Powtórz dla każdej ładowarki.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record the charger on DEVICE, named after the device&apos;s file name.</source>
        <translation>Nagrywaj ładowarkę na DEVICE, nazwaną od nazwy pliku urządzenia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep the recordings in DIR (default: the monitor&apos;s recordings folder).</source>
        <translation>Przechowuj nagrania w DIR (domyślnie: folder nagrań monitora).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publish to the MQTT broker at URL: mqtt://HOST:PORT, or mqtts://HOST:PORT over TLS.</source>
        <translation>Publikuj do brokera MQTT pod adresem URL: mqtt://HOST:PORT lub mqtts://HOST:PORT przez TLS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log in to the broker as USER.</source>
        <translation>Loguj się do brokera jako USER.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the broker password from FILE, which only its owner may read.</source>
        <translation>Czytaj hasło do brokera z FILE, który może czytać tylko jego właściciel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trust the mqtts:// broker only with a certificate signed by the authority in FILE.</source>
        <translation>Ufaj brokerowi mqtts:// tylko z certyfikatem podpisanym przez urząd certyfikacji z FILE.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a charger&apos;s process when &quot;stop&quot; arrives on tervox3/NAME/command.</source>
        <translation>Zatrzymaj proces ładowarki, gdy na tervox3/NAME/command przyjdzie &quot;stop&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Records every process of one or more Tervox 3 chargers, enforces the guards and publishes the chargers&apos; state over MQTT, without a window.</source>
        <translation>Nagrywa każdy proces jednej lub kilku ładowarek Tervox 3, pilnuje zabezpieczeń i publikuje stan ładowarek przez MQTT, bez okna.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;--charger %1&apos; needs NAME=DEVICE.</source>
        <translation>&apos;--charger %1&apos; wymaga NAME=DEVICE.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No charger to record: give &apos;--charger NAME=DEVICE&apos; or &apos;--port DEVICE&apos;.</source>
        <translation>Brak ładowarki do nagrywania: podaj &apos;--charger NAME=DEVICE&apos; lub &apos;--port DEVICE&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The charger &apos;%1&apos; needs a device path.</source>
        <translation>Ładowarka &apos;%1&apos; wymaga ścieżki urządzenia.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; cannot name a charger: use lower-case letters a-z, digits, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>&apos;%1&apos; nie może być nazwą ładowarki: użyj małych liter a-z, cyfr, &apos;_&apos; i &apos;-&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two chargers are named &apos;%1&apos;: name each with &apos;--charger NAME=DEVICE&apos;.</source>
        <translation>Dwie ładowarki mają nazwę &apos;%1&apos;: nazwij każdą przez &apos;--charger NAME=DEVICE&apos;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device &apos;%1&apos; is given twice.</source>
        <translation>Urządzenie &apos;%1&apos; podano dwa razy.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The option &apos;--recordings&apos; needs a folder.</source>
        <translation>Opcja &apos;--recordings&apos; wymaga folderu.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The option &apos;--%1&apos; needs &apos;--mqtt URL&apos;.</source>
        <translation>Opcja &apos;--%1&apos; wymaga &apos;--mqtt URL&apos;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A password needs a user: give &apos;--mqtt-user USER&apos;.</source>
        <translation>Hasło wymaga użytkownika: podaj &apos;--mqtt-user USER&apos;.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The option &apos;--mqtt-ca&apos; needs an mqtts:// broker.</source>
        <translation>Opcja &apos;--mqtt-ca&apos; wymaga brokera mqtts://.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the CA file &apos;%1&apos;: %2.</source>
        <translation>Nie można odczytać pliku CA &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>DemoLineSource</name>
    <message>
        <location filename="../src/charger/demolinesource.cpp" line="+24"/>
        <location line="+22"/>
        <source>Tervox 3 demo mode</source>
        <translation>Tervox 3 – tryb demo</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Not connected.</source>
        <translation>Brak połączenia.</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <location filename="../src/app/dialogabout.ui" line="+14"/>
        <source>Dialog</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tervox 3 Charger</source>
        <translation>Ładowarka Tervox 3</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <location filename="../src/app/dialogabout.cpp" line="+14"/>
        <source>version 2R10</source>
        <translation>wersja 2R10</translation>
    </message>
</context>
<context>
    <name>DialogGuards</name>
    <message>
        <location filename="../src/app/dialogguards.ui" line="+14"/>
        <source>Guards</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Limits of a live process: above one, the monitor warns once, or warns and stops the charger.</source>
        <translation>Limity trwającego procesu: po przekroczeniu monitor raz ostrzega albo ostrzega i zatrzymuje ładowarkę.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperatura</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+36"/>
        <location line="+45"/>
        <location line="+36"/>
        <location filename="../src/app/dialogguards.cpp" line="+61"/>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+36"/>
        <location line="+45"/>
        <location line="+36"/>
        <source>Warn</source>
        <translation>Ostrzeż</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+36"/>
        <location line="+45"/>
        <location line="+36"/>
        <source>Warn and stop</source>
        <translation>Ostrzeż i zatrzymaj</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Cell &amp;voltage</source>
        <translation>&amp;Napięcie ogniwa</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cell s&amp;pread</source>
        <translation>&amp;Rozrzut ogniw</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Process t&amp;ime</source>
        <translation>&amp;Czas procesu</translation>
    </message>
    <message>
        <location filename="../src/app/dialogguards.cpp" line="+71"/>
        <source>Each limit must be a number within its range.</source>
        <translation>Każdy limit musi być liczbą z dozwolonego zakresu.</translation>
    </message>
</context>
<context>
    <name>DialogSettings</name>
    <message>
        <location filename="../src/app/dialogsettings.ui" line="+14"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>BT &amp;port:</source>
        <translation>&amp;Port BT:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Connect at &amp;start</source>
        <translation>Połącz na &amp;starcie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Demo Mode</source>
        <translation>&amp;Tryb demo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Demo mode takes effect at the next start.</source>
        <translation>Tryb demo zadziała od następnego uruchomienia.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vibrator at the end</source>
        <translation>Wibracja po zakończeniu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play &amp;mp3&apos;s</source>
        <translation>Odtwarzaj &amp;mp3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Record processes</source>
        <translation>&amp;Nagrywaj procesy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sta&amp;y on top</source>
        <translation>Na &amp;wierzchu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Large window</source>
        <translation>Duże &amp;okno</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Time Graph</source>
        <translation>Oś &amp;czasu</translation>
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
        <translation>&amp;Dane demo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Balancing 4xLiFe</source>
        <translation>Balans 4xLiFe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charge 4xLiFe</source>
        <translation>Ładowanie 4xLiFe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Discharge 4xLiFe</source>
        <translation>Rozładowanie 4xLiFe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charge 12xLiFe</source>
        <translation>Ładowanie 12xLiFe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charge 8xNiCd</source>
        <translation>Ładowanie 8xNiCd</translation>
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
        <translation>Lista z folderu: indeks jest zajęty przez inny program, ponowna próba za kilka sekund.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Listed from the folder: the index cannot be used (%1).</source>
        <translation>Lista z folderu: nie można użyć indeksu (%1).</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <location filename="../src/app/maindialog.cpp" line="+67"/>
        <source>Error in process !</source>
        <translation>Błąd w trakcie procesu!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process aborted by user.</source>
        <translation>Proces przerwany przez użytkownika.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process completed.</source>
        <translation>Proces zakończony.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>MQTT: %1</source>
        <translation>MQTT: %1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Guards</source>
        <translation>&amp;Zabezpieczenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recordings</source>
        <translation>&amp;Nagrania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;One Cell</source>
        <translation>J&amp;edno ogniwo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Connect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>O progr&amp;amie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;play…</source>
        <translation>O&amp;dtwórz…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+618"/>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+618"/>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <location line="-393"/>
        <location line="+395"/>
        <source>Balancer</source>
        <translation>Balanser</translation>
    </message>
    <message>
        <location line="-394"/>
        <location line="+395"/>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <location line="-555"/>
        <location line="+62"/>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>A process is running on %1.</source>
        <translation>Na porcie %1 trwa proces.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep watching</source>
        <translation>Obserwuj dalej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Quitting now stops the recording of the process. The charger goes on with its process.</source>
        <translation>Wyjście teraz zatrzyma nagrywanie procesu. Ładowarka kontynuuje swój proces.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quitting now stops the guards and the alarms (link lost, guard limits, end of process). The charger goes on with its process.</source>
        <translation>Wyjście teraz wyłączy zabezpieczenia i alarmy (utrata łącza, limity zabezpieczeń, koniec procesu). Ładowarka kontynuuje swój proces.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitting now stops the recording of the process and the guards and the alarms (link lost, guard limits, end of process). The charger goes on with its process.</source>
        <translation>Wyjście teraz zatrzyma nagrywanie procesu oraz wyłączy zabezpieczenia i alarmy (utrata łącza, limity zabezpieczeń, koniec procesu). Ładowarka kontynuuje swój proces.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Do you want to leave the application ?</source>
        <translation>Czy chcesz zamknąć aplikację?</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The stop command was sent to the charger.</source>
        <translation>Polecenie stop wysłano do ładowarki.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guard limit</source>
        <translation>Limit zabezpieczenia</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot open port</source>
        <translation>Nie można otworzyć portu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open port %1</source>
        <translation>Nie można otworzyć portu %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot record into %1: %2</source>
        <translation>Nie można nagrywać do %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lines of the process are kept in memory and written as soon as the folder takes them again.</source>
        <translation>Linie procesu są trzymane w pamięci i zostaną zapisane, gdy tylko folder znów je przyjmie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recording again: every waiting line was written.</source>
        <translation>Nagrywanie wznowione: zapisano wszystkie oczekujące linie.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No data from the charger for 15 s during the process.</source>
        <translation>Brak danych z ładowarki od 15 s w trakcie procesu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link lost</source>
        <translation>Utracono łączność</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>&amp;Replay</source>
        <translation>&amp;Odtwarzanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Jump to end</source>
        <translation>Skocz na koniec</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop replay</source>
        <translation>Zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Replay a recording</source>
        <translation>Odtwórz nagranie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recordings (*.acp);;All files (*)</source>
        <translation>Nagrania (*.acp);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The charger is connected: a replay would mix its lines with the charger&apos;s. Disconnect first (Menu → Disconnect), then replay.</source>
        <translation>Ładowarka jest połączona: odtwarzanie pomieszałoby swoje linie z liniami ładowarki. Najpierw rozłącz (Menu → Rozłącz), potem odtwarzaj.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Replay</source>
        <translation>Odtwarzanie</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../src/app/mainform.ui" line="+35"/>
        <source>Not connected.</source>
        <translation>Brak połączenia.</translation>
    </message>
</context>
<context>
    <name>MosquittoLibrary</name>
    <message>
        <location filename="../src/mqtt/mosquittolibrary.cpp" line="+30"/>
        <source>The MQTT library cannot be loaded: %1</source>
        <translation>Nie można wczytać biblioteki MQTT: %1</translation>
    </message>
</context>
<context>
    <name>MqttBroker</name>
    <message>
        <location filename="../src/mqtt/mqttbroker.cpp" line="+12"/>
        <location line="+11"/>
        <source>&apos;%1&apos; is not a broker URL: give mqtt://HOST:PORT or mqtts://HOST:PORT.</source>
        <translation>&apos;%1&apos; nie jest adresem URL brokera: podaj mqtt://HOST:PORT lub mqtts://HOST:PORT.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The broker URL must not hold a user or password: give them with &apos;--mqtt-user&apos; and &apos;--mqtt-password-file&apos;.</source>
        <translation>Adres URL brokera nie może zawierać użytkownika ani hasła: podaj je przez &apos;--mqtt-user&apos; i &apos;--mqtt-password-file&apos;.</translation>
    </message>
</context>
<context>
    <name>MqttPasswordFile</name>
    <message>
        <location filename="../src/mqtt/mqttpasswordfile.cpp" line="+11"/>
        <source>The password file &apos;%1&apos; can be read by others: make it readable by its owner alone (chmod 600 &apos;%1&apos;).</source>
        <translation>Plik hasła &apos;%1&apos; mogą czytać inni: pozwól go czytać tylko właścicielowi (chmod 600 &apos;%1&apos;).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read the password file &apos;%1&apos;: %2.</source>
        <translation>Nie można odczytać pliku hasła &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The password file &apos;%1&apos; holds no password.</source>
        <translation>Plik hasła &apos;%1&apos; nie zawiera hasła.</translation>
    </message>
</context>
<context>
    <name>MqttSettings</name>
    <message>
        <location filename="../src/mqtt/mqttsettings.cpp" line="+21"/>
        <source>The charger&apos;s name &apos;%1&apos; may hold only a-z, 0-9, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>Nazwa ładowarki &apos;%1&apos; może zawierać tylko a-z, 0-9, &apos;_&apos; i &apos;-&apos;.</translation>
    </message>
</context>
<context>
    <name>PackHistoryChart</name>
    <message>
        <location filename="../src/historyview/packhistorychart.cpp" line="+13"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charge moved (mAh)</source>
        <translation>Ładunek (mAh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal resistance (mΩ)</source>
        <translation>Rezystancja wewnętrzna (mΩ)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Charged</source>
        <translation>Naładowano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discharged</source>
        <translation>Rozładowano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resistance</source>
        <translation>Rezystancja</translation>
    </message>
</context>
<context>
    <name>PackHistoryModel</name>
    <message>
        <location filename="../src/history/packhistorymodel.cpp" line="+89"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charged (mAh)</source>
        <translation>Naładowano (mAh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharged (mAh)</source>
        <translation>Rozładowano (mAh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance (mΩ)</source>
        <translation>Rezystancja (mΩ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max temp. (°C)</source>
        <translation>Maks. temp. (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spread (mV)</source>
        <translation>Rozrzut (mV)</translation>
    </message>
</context>
<context>
    <name>PackHistoryView</name>
    <message>
        <location filename="../src/historyview/packhistoryview.ui" line="+11"/>
        <source>Pa&amp;ck:</source>
        <translation>&amp;Pakiet:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Give processes a pack label in the list to follow a pack here.</source>
        <translation>Nadaj procesom na liście etykietę pakietu, aby śledzić tu ten pakiet.</translation>
    </message>
</context>
<context>
    <name>PackLabels</name>
    <message>
        <location filename="../src/history/packlabels.cpp" line="+40"/>
        <location line="+10"/>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than %1 KiB</source>
        <translation>większy niż %1 KiB</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no free name beside it</source>
        <translation>brak wolnej nazwy obok niego</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>does not parse: %1</source>
        <translation>błąd składni: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not parse: not a JSON object</source>
        <translation>błąd składni: to nie jest obiekt JSON</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The labels file %1 cannot be read (%2) nor kept aside: %3</source>
        <translation>Nie można odczytać pliku etykiet %1 (%2) ani odłożyć go na bok: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The labels file %1 could not be read (%2); it is kept as %3.</source>
        <translation>Nie udało się odczytać pliku etykiet %1 (%2); zachowano go jako %3.</translation>
    </message>
</context>
<context>
    <name>PortFailure</name>
    <message>
        <location filename="../src/link/portfailure.cpp" line="+109"/>
        <source>You may not open %1: it belongs to the group &quot;%2&quot;, and the user %3 is not in it. Add yourself to the group with

sudo usermod -aG %2 %3

then log out and in again: the group counts only from a new login.</source>
        <translation>Nie masz prawa otworzyć %1: należy do grupy &quot;%2&quot;, a użytkownik %3 do niej nie należy. Dodaj się do grupy poleceniem

sudo usermod -aG %2 %3

a potem wyloguj się i zaloguj ponownie: przynależność do grupy działa dopiero od nowego logowania.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is in use by %2. Close that program or let it release the port, then choose Connect again.</source>
        <translation>%1 jest używany przez %2. Zamknij ten program lub pozwól mu zwolnić port, potem ponownie wybierz Połącz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is in use by another program (%2). Close that program, then choose Connect again.</source>
        <translation>%1 jest używany przez inny program (%2). Zamknij ten program, potem ponownie wybierz Połącz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no device %1. A Bluetooth charger must first be paired (for example with bluetoothctl) and bound to a serial device with rfcomm:

sudo rfcomm bind 0 CHARGER-ADDRESS

gives /dev/rfcomm0. Or type the path of the charger&apos;s device in Menu → Settings.</source>
        <translation>Nie ma urządzenia %1. Ładowarkę Bluetooth trzeba najpierw sparować (na przykład przez bluetoothctl) i powiązać z urządzeniem szeregowym przez rfcomm:

sudo rfcomm bind 0 ADRES-ŁADOWARKI

daje /dev/rfcomm0. Albo wpisz ścieżkę urządzenia ładowarki w Menu → Ustawienia.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is no serial device: no charger can talk through it. Choose the charger&apos;s device, such as /dev/rfcomm0 or /dev/ttyUSB0, in Menu → Settings.</source>
        <translation>%1 nie jest urządzeniem szeregowym: żadna ładowarka nie może się przez nie komunikować. Wybierz urządzenie ładowarki, np. /dev/rfcomm0 lub /dev/ttyUSB0, w Menu → Ustawienia.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system says: %1. Check the device and its connection, then choose Connect again.</source>
        <translation>System zgłasza: %1. Sprawdź urządzenie i jego połączenie, potem ponownie wybierz Połącz.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>another program</source>
        <translation>inny program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (process %2)</source>
        <translation>%1 (proces %2)</translation>
    </message>
</context>
<context>
    <name>ProcessChart</name>
    <message>
        <location filename="../src/charts/processchart.cpp" line="+94"/>
        <source>Time from the start (h:mm)</source>
        <translation>Czas od startu (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack voltage (V)</source>
        <translation>Napięcie pakietu (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current (A)</source>
        <translation>Prąd (A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cell voltage (V)</source>
        <translation>Napięcie ogniwa (V)</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>voltage</source>
        <translation>napięcie</translation>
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
        <translation>prąd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cell %1</source>
        <translation>ogniwo %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cells</source>
        <translation>ogniwa</translation>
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
        <translation>Nieczytelny</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Completed</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unfinished</source>
        <translation>Nieukończony</translation>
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
        <translation>%1 %2 powyżej limitu %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell voltage</source>
        <translation>Napięcie ogniwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell spread</source>
        <translation>Rozrzut ogniw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process time</source>
        <translation>Czas procesu</translation>
    </message>
</context>
<context>
    <name>ProcessListModel</name>
    <message>
        <location filename="../src/history/processlistmodel.cpp" line="+271"/>
        <source>Unreadable: %1</source>
        <translation>Nieczytelny: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack</source>
        <translation>Pakiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Czas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charge (mAh)</source>
        <translation>Ładunek (mAh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy (Wh)</source>
        <translation>Energia (Wh)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max temp. (°C)</source>
        <translation>Maks. temp. (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spread (mV)</source>
        <translation>Rozrzut (mV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack label</source>
        <translation>Etykieta pakietu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Plik</translation>
    </message>
</context>
<context>
    <name>ProcessRecorder</name>
    <message>
        <location filename="../src/recordings/processrecorder.cpp" line="+291"/>
        <source>no free file name for %1</source>
        <translation>brak wolnej nazwy pliku dla %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the file system takes no more bytes</source>
        <translation>system plików nie przyjmuje więcej bajtów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; a part of a line stays until the next try cuts it off</source>
        <translation>%1; część linii zostaje do następnej próby, która ją odetnie</translation>
    </message>
</context>
<context>
    <name>ProcessSummary</name>
    <message>
        <location filename="../src/record/processsummary.cpp" line="+60"/>
        <source>Duration: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charge: %1 mAh</source>
        <translation>Ładunek: %1 mAh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: %1 Wh</source>
        <translation>Energia: %1 Wh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max temperature: %1 °C</source>
        <translation>Maks. temperatura: %1 °C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cells: %1 – %2 V (spread %3 mV)</source>
        <translation>Ogniwa: %1 – %2 V (rozrzut %3 mV)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Guards crossed:</source>
        <translation>Przekroczone limity:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>after %1: %2</source>
        <translation>po %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <location filename="../src/cli/programoptions.cpp" line="+38"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Więcej informacji: &apos;%1 --help&apos;.
</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/record/tervox3data.cpp" line="+234"/>
        <source>Charge</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge</source>
        <translation>Rozładow.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balancing</source>
        <translation>Balans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <location filename="../src/recordings/readfailure.cpp" line="+69"/>
        <source>larger than %1 MiB, not read</source>
        <translation>większy niż %1 MiB, nie odczytano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped after %1 MiB, more than any recording holds</source>
        <translation>zatrzymano po %1 MiB, więcej niż mieści jakiekolwiek nagranie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no status line that parses</source>
        <translation>brak poprawnej linii stanu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read error</source>
        <translation>błąd odczytu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
</context>
<context>
    <name>RecordingCsv</name>
    <message>
        <location filename="../src/recordings/recordingcsv.cpp" line="+111"/>
        <source>cannot create a temporary file: %1</source>
        <translation>nie można utworzyć pliku tymczasowego: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+68"/>
        <source>cannot read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>the piped input is longer than %1 MiB; save it to a file and export the file</source>
        <translation>wejście z potoku jest dłuższe niż %1 MiB; zapisz je do pliku i wyeksportuj ten plik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot write a temporary file: %1</source>
        <translation>nie można zapisać pliku tymczasowego: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot read a temporary file: %1</source>
        <translation>nie można odczytać pliku tymczasowego: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the input cannot be read twice: %1</source>
        <translation>wejścia nie można odczytać drugi raz: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>cannot write: %1</source>
        <translation>nie można zapisać: %1</translation>
    </message>
</context>
<context>
    <name>RecordingImport</name>
    <message>
        <location filename="../src/recordings/recordingimport.cpp" line="+25"/>
        <source>%1 is not a file</source>
        <translation>%1 nie jest plikiem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot copy %1: %2</source>
        <translation>nie można skopiować %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no free name for %1</source>
        <translation>brak wolnej nazwy dla %1</translation>
    </message>
</context>
<context>
    <name>RecordingIndex</name>
    <message>
        <location filename="../src/history/recordingindex.cpp" line="+160"/>
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>RecordingReplay</name>
    <message>
        <location filename="../src/recordings/recordingreplay.cpp" line="+28"/>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 holds no status line.</source>
        <translation>%1 nie zawiera żadnej linii stanu.</translation>
    </message>
</context>
<context>
    <name>RecordingsWindow</name>
    <message>
        <location filename="../src/historyview/recordingswindow.ui" line="+14"/>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The list of recordings needs Qt&apos;s SQLite driver, which is not installed: install the package %1 and open this window again.</source>
        <translation>Lista nagrań wymaga sterownika SQLite dla Qt, który nie jest zainstalowany: zainstaluj pakiet %1 i otwórz to okno ponownie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Processes</source>
        <translation>&amp;Procesy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Replay the selected process in the monitor&apos;s window</source>
        <translation>Odtwórz wybrany proces w oknie monitora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replay</source>
        <translation>O&amp;dtwórz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Eksport CSV…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show &amp;folder</source>
        <translation>Pokaż &amp;folder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete…</source>
        <translation>&amp;Usuń…</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Cell &amp;voltages</source>
        <translation>&amp;Napięcia ogniw</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>F&amp;it</source>
        <translation>Dopasu&amp;j</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save picture…</source>
        <translation>&amp;Zapisz obraz…</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Pack &amp;history</source>
        <translation>&amp;Historia pakietu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Indexing %v / %m</source>
        <translation>Indeksowanie %v / %m</translation>
    </message>
    <message>
        <location filename="../src/historyview/recordingswindow.cpp" line="+171"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>All modes</source>
        <translation>Każdy tryb</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All packs</source>
        <translation>Każdy pakiet</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot write the label of %1: %2</source>
        <translation>Nie można zapisać etykiety %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+236"/>
        <source>The first %1 of %n selected processes are charted.</source>
        <translation>
            <numerusform>Wybrano %n proces; wykres pokazuje pierwsze %1.</numerusform>
            <numerusform>Wybrano %n procesy; wykres pokazuje pierwsze %1.</numerusform>
            <numerusform>Wybrano %n procesów; wykres pokazuje pierwsze %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Processes: %1 in %2</source>
        <translation>Procesy: %1 w %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Set pack label…</source>
        <translation>Ustaw etykietę pakietu…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pack history of &quot;%1&quot;</source>
        <translation>Historia pakietu &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replay in the monitor</source>
        <translation>Odtwórz w monitorze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save chart as picture…</source>
        <translation>Zapisz wykres jako obraz…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CSV…</source>
        <translation>Eksportuj CSV…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show folder</source>
        <translation>Pokaż folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete…</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pack label</source>
        <translation>Etykieta pakietu</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Pack label of %n process(es), e.g. &quot;4S 2200 red&quot;:</source>
        <translation>
            <numerusform>Etykieta pakietu dla %n procesu, np. &quot;4S 2200 czerwony&quot;:</numerusform>
            <numerusform>Etykieta pakietu dla %n procesów, np. &quot;4S 2200 czerwony&quot;:</numerusform>
            <numerusform>Etykieta pakietu dla %n procesów, np. &quot;4S 2200 czerwony&quot;:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open recordings</source>
        <translation>Otwórz nagrania</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recordings (*.acp)</source>
        <translation>Nagrania (*.acp)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Export CSV</source>
        <translation>Eksport CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export CSV to</source>
        <translation>Eksportuj CSV do</translation>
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
        <translation>Usuń nagrania</translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>Move %n recording file(s) to the trash?

%1</source>
        <translation>
            <numerusform>Przenieść %n plik nagrania do kosza?

%1</numerusform>
            <numerusform>Przenieść %n pliki nagrań do kosza?

%1</numerusform>
            <numerusform>Przenieść %n plików nagrań do kosza?

%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot move to the trash:
%1</source>
        <translation>Nie można przenieść do kosza:
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+39"/>
        <source>%n processes compared: %1 to %2</source>
        <translation>
            <numerusform>Porównano %n proces: od %1 do %2</numerusform>
            <numerusform>Porównano %n procesy: od %1 do %2</numerusform>
            <numerusform>Porównano %n procesów: od %1 do %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select a process to chart first.</source>
        <translation>Najpierw wybierz proces do wykresu.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PNG picture (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG picture (*.svg)</source>
        <translation>Obraz SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the chart as a picture</source>
        <translation>Zapisz wykres jako obraz</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Picture size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width x height in pixels:</source>
        <translation>Szerokość x wysokość w pikselach:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 1200x800.</source>
        <translation>Rozmiar musi mieć postać SZEROKOŚĆxWYSOKOŚĆ w pikselach, każdy wymiar od %1 do %2, np. 1200x800.</translation>
    </message>
</context>
<context>
    <name>ReplayClock</name>
    <message>
        <location filename="../src/recordings/replayclock.cpp" line="+39"/>
        <source>fastest</source>
        <translation>najszybciej</translation>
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
        <translation>Odtwarzanie %1 %2, pauza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replay %1 %2, ended</source>
        <translation>Odtwarzanie %1 %2, koniec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replay %1 %2</source>
        <translation>Odtwarzanie %1 %2</translation>
    </message>
</context>
<context>
    <name>SerialLineSource</name>
    <message>
        <location filename="../src/charger/seriallinesource.cpp" line="+35"/>
        <source>Connected to %1</source>
        <translation>Połączono z %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot open port %1</source>
        <translation>Nie można otworzyć portu %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Disconnect from %1</source>
        <translation>Rozłączono z %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port %1 is closed.</source>
        <translation>Port %1 jest zamknięty.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reconnected to %1</source>
        <translation>Ponownie połączono z %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Lost connection to the BT.</source>
        <translation>Utracono połączenie BT.</translation>
    </message>
</context>
<context>
    <name>StatusLineCheck</name>
    <message>
        <location filename="../src/recordings/statuslinecheck.cpp" line="+28"/>
        <source>bad number in field %1 (%2)</source>
        <translation>błędna liczba w polu %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>time</source>
        <translation>czas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>voltage</source>
        <translation>napięcie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>current</source>
        <translation>prąd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy</source>
        <translation>energia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>resistance</source>
        <translation>rezystancja</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cell %1 voltage</source>
        <translation>napięcie ogniwa %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>bad cell count</source>
        <translation>błędna liczba ogniw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown mode letter %1</source>
        <translation>nieznana litera trybu %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bad cell type code</source>
        <translation>błędny kod typu ogniw</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cell type code %1 out of range</source>
        <translation>kod typu ogniw %1 poza zakresem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>empty line</source>
        <translation>pusta linia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not start with &apos;#&apos;</source>
        <translation>nie zaczyna się od &apos;#&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wrong field count: %1 (expected %2)</source>
        <translation>zła liczba pól: %1 (oczekiwano %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>header length %1 (expected %2)</source>
        <translation>długość nagłówka %1 (oczekiwano %2)</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <location filename="../tools/tervox3-tool/toolcommands.cpp" line="+76"/>
        <source>completed</source>
        <translation>zakończono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aborted by the user</source>
        <translation>przerwano przez użytkownika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no end marker</source>
        <translation>brak znacznika końca</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Process %1: %2 %3x%4, lines %5-%6, %7</source>
        <translation>Proces %1: %2 %3x%4, linie %5-%6, %7</translation>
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
        <translation>Symulator ładowarki i narzędzie do nagrań monitora Tervox 3.

Polecenia:
  play DEVICE [FILE]  wysyła nagranie przez urządzenie szeregowe jak ładowarka
  csv FILE            zapisuje nagranie jako CSV dla arkuszy kalkulacyjnych
  summary FILE        czas, ładunek, energia, temperatura, ogniwa procesów
  check FILE          wypisuje niepoprawne linie wraz z przyczyną
  plot FILE -o OUT    rysuje wykres każdego procesu jako obraz PNG lub SVG

FILE to plik nagrania (linie stanu, tak jak nagrywa je monitor) lub
nazwa wbudowanego nagrania: B04-7, C04-7, D04-7, C12-7 lub C08-1.
&apos;%1 COMMAND --help&apos; pokazuje opcje polecenia.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+439"/>
        <source>Shows this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <location line="-436"/>
        <source>Shows the version.</source>
        <translation>Pokazuje wersję.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>play, csv, summary, check or plot.</source>
        <translation>play, csv, summary, check lub plot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The command&apos;s arguments.</source>
        <translation>Argumenty polecenia.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie &apos;%1&apos;</translation>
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
        <translation>Udaje ładowarkę: wysyła linie nagrania przez urządzenie szeregowe (19200 bodów,
8N1, bez kontroli przepływu), każdą z CR LF, jedną na interwał, i wypisuje, co
odbiera urządzenie. Gdy monitor wyśle polecenie stop &quot;#STOP&quot;, następna linia
niesie znacznik końca &apos;M&apos; (przerwano przez użytkownika) i symulator kończy
pracę, tak jak ładowarka kończy proces. Kończy też po ostatniej linii. Z --speed
linie idą według swoich znaczników czasu, więc nagrane ładowanie odtwarza się
we własnym tempie (--speed 1) lub szybciej. Z --drop-after N milknie po N
liniach, ale trzyma urządzenie otwarte, jak ładowarka poza zasięgiem radia,
dopóki się go nie zakończy.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Serial device, e.g. /dev/ttyUSB0 or one end of a socat pty pair.</source>
        <translation>Urządzenie szeregowe, np. /dev/ttyUSB0 lub jeden koniec pary pty z socat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recording file or embedded recording name (default %1).</source>
        <translation>Plik nagrania lub nazwa wbudowanego nagrania (domyślnie %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Milliseconds between two lines (default %1).</source>
        <translation>Milisekundy między dwiema liniami (domyślnie %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pace the lines by their own time stamps divided by x (1: as the charger sent them, 60: an hour in a minute) instead of a fixed interval.</source>
        <translation>Wysyłaj linie według ich znaczników czasu podzielonych przez x (1: tak jak wysłała je ładowarka, 60: godzina w minutę) zamiast w stałych odstępach.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send only the first n lines, then keep the device open and silent.</source>
        <translation>Wyślij tylko pierwsze n linii, potem trzymaj urządzenie otwarte i milcz.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the interval must be a whole number of milliseconds, at least 1</source>
        <translation>interwał musi być całkowitą liczbą milisekund, co najmniej 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--interval and --speed cannot be used together</source>
        <translation>--interval i --speed nie mogą być użyte razem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the speed must be a number above 0, such as 1, 10 or 60</source>
        <translation>prędkość musi być liczbą większą od 0, np. 1, 10 lub 60</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--drop-after needs a whole number of lines, 0 or more</source>
        <translation>--drop-after wymaga całkowitej liczby linii, 0 lub więcej</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+176"/>
        <location line="+39"/>
        <location line="+90"/>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location line="-318"/>
        <source>%1 holds no line to send</source>
        <translation>%1 nie zawiera linii do wysłania</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+366"/>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <location line="-360"/>
        <source>cannot set up %1: %2</source>
        <translation>nie można skonfigurować %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>-- silent after %n line(s), the device stays open (Ctrl+C ends)</source>
        <translation>
            <numerusform>-- cisza po %n linii, urządzenie zostaje otwarte (Ctrl+C kończy)</numerusform>
            <numerusform>-- cisza po %n liniach, urządzenie zostaje otwarte (Ctrl+C kończy)</numerusform>
            <numerusform>-- cisza po %n liniach, urządzenie zostaje otwarte (Ctrl+C kończy)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42"/>
        <source>cannot send the last line to %1: %2</source>
        <translation>nie można wysłać ostatniej linii do %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Writes a recording as CSV (RFC 4180; &apos;.&apos; as the decimal point): one row per status
line that parses with elapsed time, mode, cell type and count, the status flags
flag1, flag3 (the end marker) and flag4, voltage, current, temperature, energy,
resistance and, for lines with per-cell data, each cell&apos;s voltage and balancing
level. Empty fields: temperature and resistance not measured, cells without data.
FILE may be a pipe, such as /dev/stdin, of up to %1 MiB.</source>
        <translation>Zapisuje nagranie jako CSV (RFC 4180; &apos;.&apos; jako separator dziesiętny): jeden
wiersz na każdą poprawną linię stanu z czasem od startu, trybem, typem i liczbą
ogniw, flagami stanu flag1, flag3 (znacznik końca) i flag4, napięciem, prądem,
temperaturą, energią, rezystancją oraz, dla linii z danymi ogniw, napięciem
i poziomem balansowania każdego ogniwa. Puste pola: temperatura i rezystancja
niezmierzone, ogniwa bez danych.
FILE może być potokiem, np. /dev/stdin, o rozmiarze do %1 MiB.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write to this file instead of the standard output.</source>
        <translation>Zapisz do tego pliku zamiast na standardowe wyjście.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot create %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1: %2 of %n line(s) do not parse and are left out</source>
        <translation>
            <numerusform>%1: pominięto niepoprawne linie: %2 z %n</numerusform>
            <numerusform>%1: pominięto niepoprawne linie: %2 z %n</numerusform>
            <numerusform>%1: pominięto niepoprawne linie: %2 z %n</numerusform>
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
        <translation>Pokazuje dla każdego procesu nagrania czas trwania, ładunek, energię, najwyższą
temperaturę i końcowe napięcia ogniw. Nagranie dzieli się na procesy tam, gdzie
monitor zaczyna nowy: po znaczniku końca albo gdy zmienia się liczba ogniw, typ
ogniw lub tryb, albo czas się cofa. Wypisuje zabezpieczenia, których limity
proces przekroczył (limity ustawione w monitorze, Menu → Zabezpieczenia),
i kiedy. Odczyt kończy się błędem po %1 MiB. Kończy z kodem 1, gdy plik
nie zawiera żadnej poprawnej linii stanu.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1: no status line that parses</source>
        <translation>%1: brak poprawnej linii stanu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lists every line of a recording that the monitor would reject, with its line
number and the first reason. Exits with 1 when there is any. Reading stops with
an error after %1 MiB.</source>
        <translation>Wypisuje każdą linię nagrania, którą monitor by odrzucił, z jej numerem
i pierwszą przyczyną. Kończy z kodem 1, gdy jest choć jedna taka linia. Odczyt
kończy się błędem po %1 MiB.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line longer than %1 bytes</source>
        <translation>linia dłuższa niż %1 bajtów</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1: %n line(s), %2 do not parse</source>
        <translation>
            <numerusform>%1: %n linia, niepoprawnych: %2</numerusform>
            <numerusform>%1: %n linie, niepoprawnych: %2</numerusform>
            <numerusform>%1: %n linii, niepoprawnych: %2</numerusform>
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
        <translation>Rysuje wykres nagranego procesu: napięcie pakietu, prąd i temperaturę w funkcji
czasu od startu, z linią tytułu (data, tryb, pakiet, czas trwania, ładunek,
energia) i legendą, jako PNG lub SVG według rozszerzenia OUT. Nagranie kilku
procesów daje po jednym obrazie, OUT-1.png, OUT-2.png ..., dla pierwszych %1
procesów, chyba że --process wybierze jeden. Długi proces jest przerzedzany do
najniższej i najwyższej wartości każdego odcinka, więc zachowuje swój kształt.
Nie wymaga ekranu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture to write: a .png or .svg file.</source>
        <translation>Obraz do zapisania: plik .png lub .svg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Width x height in pixels (default 1200x800), each %1 to %2.</source>
        <translation>Szerokość x wysokość w pikselach (domyślnie 1200x800), każdy wymiar od %1 do %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Also draw the voltage of every cell.</source>
        <translation>Rysuj też napięcie każdego ogniwa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw only process n (1 is the first, as &apos;summary&apos; numbers them).</source>
        <translation>Rysuj tylko proces n (1 to pierwszy, tak jak numeruje je &apos;summary&apos;).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no picture to write: give -o OUT.png or -o OUT.svg</source>
        <translation>brak obrazu do zapisania: podaj -o OUT.png lub -o OUT.svg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown picture format &apos;%1&apos;: use .png or .svg</source>
        <translation>nieznany format obrazu &apos;%1&apos;: użyj .png lub .svg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 1200x800</source>
        <translation>rozmiar musi mieć postać SZEROKOŚĆxWYSOKOŚĆ w pikselach, każdy wymiar od %1 do %2, np. 1200x800</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--process takes a process number, 1 for the first</source>
        <translation>--process przyjmuje numer procesu, 1 dla pierwszego</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 holds no process: no status line parses</source>
        <translation>%1 nie zawiera procesu: żadna linia stanu nie jest poprawna</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 holds %n process(es); --process %2 is not one of them</source>
        <translation>
            <numerusform>%1 zawiera %n proces; nie ma procesu --process %2</numerusform>
            <numerusform>%1 zawiera %n procesy; nie ma procesu --process %2</numerusform>
            <numerusform>%1 zawiera %n procesów; nie ma procesu --process %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 holds %n processes; pictures of the first %2 are written, --process N draws any other.</source>
        <translation>
            <numerusform>%1 zawiera %n proces; zapisano obrazy pierwszych %2, --process N narysuje każdy inny.</numerusform>
            <numerusform>%1 zawiera %n procesy; zapisano obrazy pierwszych %2, --process N narysuje każdy inny.</numerusform>
            <numerusform>%1 zawiera %n procesów; zapisano obrazy pierwszych %2, --process N narysuje każdy inny.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>missing argument</source>
        <translation>brak argumentu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>too many arguments</source>
        <translation>za dużo argumentów</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Recording file or embedded recording name.</source>
        <translation>Plik nagrania lub nazwa wbudowanego nagrania.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot read %1: not a regular file or a pipe</source>
        <translation>nie można odczytać %1: to nie jest zwykły plik ani potok</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Run &apos;%1 --help&apos; for the commands and their use.</source>
        <translation>Uruchom &apos;%1 --help&apos;, aby zobaczyć polecenia i ich użycie.</translation>
    </message>
</context>
</TS>
