<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>日本語</translation>
    </message>
</context>
</TS>
