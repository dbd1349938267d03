<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>MainWindow</name>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
