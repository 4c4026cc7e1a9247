<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Српски</translation>
    </message>
</context>
</TS>
