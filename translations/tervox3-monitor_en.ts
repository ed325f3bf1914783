<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RecordingsWindow</name>
    <message numerus="yes">
        <location filename="../src/historyview/recordingswindow.cpp" line="+490"/>
        <source>The first %1 of %n selected processes are charted.</source>
        <translation>
            <numerusform>The first %1 of %n selected process are charted.</numerusform>
            <numerusform>The first %1 of %n selected processes are charted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+106"/>
        <source>Pack label of %n process(es), e.g. &quot;4S 2200 red&quot;:</source>
        <translation>
            <numerusform>Pack label of %n process, e.g. &quot;4S 2200 red&quot;:</numerusform>
            <numerusform>Pack label of %n processes, e.g. &quot;4S 2200 red&quot;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+84"/>
        <source>Move %n recording file(s) to the trash?

%1</source>
        <translation>
            <numerusform>Move %n recording file to the trash?

%1</numerusform>
            <numerusform>Move %n recording files to the trash?

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+47"/>
        <source>%n processes compared: %1 to %2</source>
        <translation>
            <numerusform>%n process compared: %1 to %2</numerusform>
            <numerusform>%n processes compared: %1 to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message numerus="yes">
        <location filename="../tools/tervox3-tool/toolcommands.cpp" line="+318"/>
        <source>-- silent after %n line(s), the device stays open (Ctrl+C ends)</source>
        <translation>
            <numerusform>-- silent after %n line, the device stays open (Ctrl+C ends)</numerusform>
            <numerusform>-- silent after %n lines, the device stays open (Ctrl+C ends)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+82"/>
        <source>%1: %2 of %n line(s) do not parse and are left out</source>
        <translation>
            <numerusform>%1: %2 of %n line do not parse and are left out</numerusform>
            <numerusform>%1: %2 of %n lines do not parse and are left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+90"/>
        <source>%1: %n line(s), %2 do not parse</source>
        <translation>
            <numerusform>%1: %n line, %2 do not parse</numerusform>
            <numerusform>%1: %n lines, %2 do not parse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+101"/>
        <source>%1 holds %n process(es); --process %2 is not one of them</source>
        <translation>
            <numerusform>%1 holds %n process; --process %2 is not one of them</numerusform>
            <numerusform>%1 holds %n processes; --process %2 is not one of them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 holds %n processes; pictures of the first %2 are written, --process N draws any other.</source>
        <translation>
            <numerusform>%1 holds %n process; pictures of the first %2 are written, --process N draws any other.</numerusform>
            <numerusform>%1 holds %n processes; pictures of the first %2 are written, --process N draws any other.</numerusform>
        </translation>
    </message>
</context>
</TS>
