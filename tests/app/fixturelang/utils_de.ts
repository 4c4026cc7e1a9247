<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>common</name>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energie (×10ˉ² Joule): %1</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Energie (×10&lt;sup&gt;-2&lt;/sup&gt; Joule): %1</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>Joule (×10ˉ²)</translation>
    </message>
</context>
</TS>
