<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Localized</name>
    <message>
        <source>Summarize</source>
        <translation>Resuma</translation>
    </message>
</context>
</TS>
