<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<!-- Only the texts Qt's own file of this language leaves in English; Qt's file gives the rest. -->
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
</context>
</TS>
