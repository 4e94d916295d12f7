<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
    <message>
        <source>Apply Head</source>
        <translation>Kopf anlegen</translation>
    </message>
    <message>
        <source>Transmog Weapon</source>
        <translation>Waffe verwandeln</translation>
    </message>
</context>
</TS>
