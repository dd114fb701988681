<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Localized</name>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
</context>
</TS>
