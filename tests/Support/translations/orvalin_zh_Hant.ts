<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Localized</name>
    <message>
        <source>Summarize</source>
        <translation>總結</translation>
    </message>
</context>
</TS>
