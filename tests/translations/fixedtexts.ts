<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
    <message>
        <source>Armors</source>
        <translation>Rüstungen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Some of this is beta: not everything works yet.</source>
        <translation>Nicht alles</translation>
    </message>
    <message>
        <source>Garbwright</source>
        <translation>Kleiderwerk</translation>
    </message>
</context>
</TS>
