<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
</context>
</TS>
