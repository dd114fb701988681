<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ClipboardTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Clipboard/ClipboardTab.cpp" line="52"/>
        <source>Clear &amp; keep &lt;%1&gt;</source>
        <comment>Button</comment>
        <extracomment>Clears the history but keeps the pinned lines</extracomment>
        <translation>Wyczyść i zachowaj &lt;%1&gt;</translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinUI/Settings/Clipboard/ClipboardTab.cpp" line="60"/>
        <source>%n lines</source>
        <extracomment>Count of the lines kept</extracomment>
        <translation type="unfinished">
            <numerusform>%n linia</numerusform>
            <numerusform>%n linie</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
