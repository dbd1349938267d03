<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TestView</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
</TS>
