<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
    <message>
        <source>Heavy Bowgun</source>
        <translation>Schwere Armbrust</translation>
    </message>
    <message>
        <source>Lance</source>
        <translation>Heavy Bowgun</translation>
    </message>
</context>
</TS>
