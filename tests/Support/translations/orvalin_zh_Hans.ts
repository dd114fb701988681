<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Localized</name>
    <message>
        <source>Summarize</source>
        <translation>总结</translation>
    </message>
</context>
</TS>
