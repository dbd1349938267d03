<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TestView</name>
    <message>
        <source>Home</source>
        <translation>Pagina</translation>
    </message>
</context>
</TS>
