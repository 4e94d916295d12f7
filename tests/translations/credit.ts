<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
    <message>
        <source>Translated by:</source>
        <translation>Übersetzt von: Hanna</translation>
    </message>
</context>
</TS>
