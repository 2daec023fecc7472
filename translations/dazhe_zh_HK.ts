<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>(*必填)</source>
        <translation>(*必填)</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>单价：</source>
        <translation>單價：</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>數量：</translation>
    </message>
    <message>
        <source>消费金额：</source>
        <translation>消費金額：</translation>
    </message>
    <message>
        <source>应收金额：</source>
        <translation>應收金額：</translation>
    </message>
    <message>
        <source>折扣金额：</source>
        <translation>折扣金額：</translation>
    </message>
    <message>
        <source>几折：</source>
        <translation>幾折：</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>来自：Http://%1   希望大家喜欢</source>
        <translation>來自：Http://%1   希望大家喜歡</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>單價</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>消费金额</source>
        <translation>消費金額</translation>
    </message>
    <message>
        <source>应收金额</source>
        <translation>應收金額</translation>
    </message>
    <message>
        <source>折扣金额</source>
        <translation>折扣金額</translation>
    </message>
    <message>
        <source>几折</source>
        <translation>幾折</translation>
    </message>
    <message>
        <source>必填</source>
        <translation>必填</translation>
    </message>
    <message>
        <source>打开网页 http://%1</source>
        <translation>打開網頁 http://%1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>MessageDialogAccessible</name>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>信息</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>buildconstants</name>
    <message>
        <source>岚禾打折计算器</source>
        <translation>嵐禾打折計算器</translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>请先输入购买物品的折扣</source>
        <translation>請先輸入購買物品的折扣</translation>
    </message>
    <message>
        <source>数字太大，超出了可以计算的范围，计算已停止。<byte value="xd"/>
请检查输入的单价、数量、金额和折扣。</source>
        <translation>數字太大，超出了可以計算的範圍，計算已停止。<byte value="xd"/>
請檢查輸入的單價、數量、金額和折扣。</translation>
    </message>
    <message>
        <source>应收金额 %1，折扣金额 %2</source>
        <translation>應收金額 %1，折扣金額 %2</translation>
    </message>
    <message>
        <source>正在打开邮件程序</source>
        <translation>正在打開電郵程式</translation>
    </message>
    <message>
        <source>正在打开网页</source>
        <translation>正在打開網頁</translation>
    </message>
    <message>
        <source>几折中的“%1”无法识别，没有计算。<byte value="xd"/>
请改写或删去这一部分后再计算。</source>
        <translation>幾折中的「%1」無法識別，沒有計算。<byte value="xd"/>
請改寫或刪去這一部分後再計算。</translation>
    </message>
    <message>
        <source>“%1”是按件数的优惠，计算要用到单价和数量。<byte value="xd"/>
请先输入单价和数量。</source>
        <translation>「%1」是按件數的優惠，計算要用到單價和數量。<byte value="xd"/>
請先輸入單價和數量。</translation>
    </message>
    <message>
        <source>几折 %1，折扣金额 %2</source>
        <translation>幾折 %1，折扣金額 %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>information</name>
    <message>
        <source>输入购买商品的单价和数量之后<byte value="xd"/>
然后再输入打折率如7折可以输入7<byte value="xd"/>
或者可以直接输入消费金额和几折</source>
        <translation>輸入購買商品的單價和數量之後<byte value="xd"/>
然後再輸入打折率如7折可以輸入7<byte value="xd"/>
或者可以直接輸入消費金額和幾折</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>岚禾出品 : Http://%1<byte value="xd"/>
联系邮箱 : %2</source>
        <translation>嵐禾出品 : Http://%1<byte value="xd"/>
聯絡電郵 : %2</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>满%1元打%2折</source>
        <translation>滿%1元打%2折</translation>
    </message>
    <message>
        <source>%1折</source>
        <translation>%1折</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>等%1档</source>
        <translation>等%1檔</translation>
    </message>
    <message>
        <source>减%1元</source>
        <translation>減%1元</translation>
    </message>
    <message>
        <source>第%1件%2折</source>
        <translation>第%1件%2折</translation>
    </message>
    <message>
        <source>第%1件%2元</source>
        <translation>第%1件%2元</translation>
    </message>
    <message>
        <source>买%1送%2</source>
        <translation>買%1送%2</translation>
    </message>
    <message>
        <source>满%1件打%2折</source>
        <translation>滿%1件打%2折</translation>
    </message>
    <message>
        <source>还差%1元可减%2元</source>
        <translation>還差%1元可減%2元</translation>
    </message>
    <message>
        <source>还差%1元可打%2折</source>
        <translation>還差%1元可打%2折</translation>
    </message>
    <message>
        <source>还差%1件可打%2折</source>
        <translation>還差%1件可打%2折</translation>
    </message>
    <message>
        <source>再</source>
        <translation>再</translation>
    </message>
    <message>
        <source>，合%1折</source>
        <translation>，合%1折</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>每满%1元减%2元</source>
        <translation>每滿%1元減%2元</translation>
    </message>
    <message>
        <source>满%1元减%2元</source>
        <translation>滿%1元減%2元</translation>
    </message>
    <message>
        <source>，最多减%1元</source>
        <translation>，最多減%1元</translation>
    </message>
</context>
</TS>
