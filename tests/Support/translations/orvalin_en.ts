<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localized</name>
    <message numerus="yes">
        <source>%n vanels</source>
        <translation>
            <numerusform>%n vanel</numerusform>
            <numerusform>%n vanels</numerusform>
        </translation>
    </message>
</context>
</TS>
