<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>打开网页 http://%1</source>
        <translation>打開網頁 http://%1</translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>正在打开邮件程序</source>
        <translation>正在打開電郵程式</translation>
    </message>
    <message>
        <source>正在打开网页</source>
        <translation>正在打開網頁</translation>
    </message>
    <message>
        <source>%1中的“%2”无法识别，没有计算。<byte value="xd"/>
请改写或删去这一部分后再计算。</source>
        <translation>%1中的「%2」無法識別，未計算。<byte value="xd"/>
請修改或刪除這部分後再計算。</translation>
    </message>
</context>
<context>
    <name>information</name>
    <message>
        <source>岚禾出品 : Http://%1<byte value="xd"/>
联系邮箱 : %2</source>
        <translation>嵐禾出品：Http://%1<byte value="xd"/>
聯絡電郵：%2</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>满%1元打%2折</source>
        <translation>滿$%1打%2折</translation>
    </message>
    <message>
        <source>等%1档</source>
        <translation>等%1級</translation>
    </message>
    <message>
        <source>减%1元</source>
        <translation>減$%1</translation>
    </message>
    <message>
        <source>第%1件%2元</source>
        <translation>第%1件$%2</translation>
    </message>
    <message>
        <source>还差%1元可减%2元</source>
        <translation>再買$%1可減$%2</translation>
    </message>
    <message>
        <source>还差%1元可打%2折</source>
        <translation>再買$%1可打%2折</translation>
    </message>
    <message>
        <source>每满%1元减%2元</source>
        <translation>每滿$%1減$%2</translation>
    </message>
    <message>
        <source>满%1元减%2元</source>
        <translation>滿$%1減$%2</translation>
    </message>
    <message>
        <source>，最多减%1元</source>
        <translation>，最多減$%1</translation>
    </message>
</context>
</TS>
