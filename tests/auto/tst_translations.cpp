// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language.h"
#include "commands/commands.h"
#include "harness/windowfixture.h"
#include "runtime/qtservices.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QXmlStreamReader>

Q_DECLARE_METATYPE(Language)

// The window in the Chinese of the desktop's language: CTest runs this in
// several locales, and each run checks the texts of its own locale's language.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageOfLocale_data();
    void languageOfLocale();
    void windowTexts();
    void messageTexts();
    void messageBoxButton();
    void qtTextsInTheSameScript();
    void nothingSimplifiedOnly_data();
    void nothingSimplifiedOnly();
    void windowHasNothingSimplifiedOnly();
    void everyTextIsShown();
    void catalogsAreFinished_data();
    void catalogsAreFinished();
    void hongKongOnlyWhereItDiffers();
};

void TestTranslations::languageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("language");
    QTest::newRow("Taiwan") << u"zh_TW"_qs << Language::TraditionalTaiwan;
    QTest::newRow("Hong Kong") << u"zh_HK"_qs << Language::TraditionalHongKong;
    QTest::newRow("Macau") << u"zh_MO"_qs << Language::TraditionalHongKong;
    QTest::newRow("Traditional alone") << u"zh_Hant"_qs << Language::TraditionalTaiwan;
    QTest::newRow("Traditional in Hong Kong") << u"zh_Hant_HK"_qs << Language::TraditionalHongKong;
    QTest::newRow("Simplified in Hong Kong") << u"zh_Hans_HK"_qs << Language::Simplified;
    QTest::newRow("mainland") << u"zh_CN"_qs << Language::Simplified;
    QTest::newRow("Singapore") << u"zh_SG"_qs << Language::Simplified;
    QTest::newRow("Chinese alone") << u"zh"_qs << Language::Simplified;
    QTest::newRow("C") << u"C"_qs << Language::Simplified;
    QTest::newRow("English") << u"en_US"_qs << Language::Simplified;
    QTest::newRow("German") << u"de_DE"_qs << Language::Simplified;
}

void TestTranslations::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(Language, language);
    QCOMPARE(languageOf(QLocale(locale)), language);
}

namespace {

Language running()
{
    return languageOf(QLocale::system());
}

// A text as the mainland, Taiwan and Hong Kong write it.
QString written(const QString &mainland, const QString &taiwan, const QString &hongKong)
{
    switch (running()) {
    case Language::TraditionalTaiwan:
        return taiwan;
    case Language::TraditionalHongKong:
        return hongKong;
    case Language::Simplified:
        break;
    }
    return mainland;
}

} // namespace

// Every text of the window, as each region writes it; elsewhere the texts
// the program is written in, to the byte.
void TestTranslations::windowTexts()
{
    WindowFixture fixture;
    CalculatorWindow &window = fixture.window();
    QCOMPARE(window.windowTitle(),
             written(u"岚禾打折计算器"_qs, u"嵐禾打折計算器"_qs, u"嵐禾打折計算器"_qs));
    const QList<QAction *> menu = window.menuBar()->actions();
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu[0]->text(), written(u"说明"_qs, u"說明"_qs, u"說明"_qs));
    QCOMPARE(menu[1]->text(), written(u"关于"_qs, u"關於"_qs, u"關於"_qs));
    QCOMPARE(fixture.label("Label1")->text(), written(u"单价："_qs, u"單價："_qs, u"單價："_qs));
    QCOMPARE(fixture.label("Label3")->text(),
             written(u"消费金额："_qs, u"消費金額："_qs, u"消費金額："_qs));
    QCOMPARE(fixture.label("rateCaption")->text(),
             written(u"几折："_qs, u"幾折："_qs, u"幾折："_qs));
    QCOMPARE(fixture.label("rateMark")->text(), u"(*必填)"_qs);
    QCOMPARE(fixture.button()->text(), written(u"计算"_qs, u"計算"_qs, u"計算"_qs));
    QVERIFY(fixture.label("webLink")->text().endsWith(
        written(u"希望大家喜欢"_qs, u"希望大家喜歡"_qs, u"希望大家喜歡"_qs)));
    QCOMPARE(fixture.box(Box::AmountDue)->accessibleName(),
             written(u"应收金额"_qs, u"應付金額"_qs, u"應付金額"_qs));
    QCOMPARE(fixture.box(Box::Rate)->accessibleName(), written(u"几折"_qs, u"幾折"_qs, u"幾折"_qs));
    QCOMPARE(fixture.label("webLink")->accessibleDescription(),
             written(u"打开网页 http://"_qs, u"開啟網頁 http://"_qs, u"打開網頁 http://"_qs)
                 + fixture.label("webLink")->toolTip());
}

// What the menu commands and the reminder say, as the services are asked.
void TestTranslations::messageTexts()
{
    WindowFixture fixture;
    QTest::mouseClick(fixture.button(), Qt::LeftButton);
    for (QAction *action : fixture.window().menuBar()->actions())
        action->trigger();
    QStringList prompts;
    const auto boxes = [&fixture, &prompts] {
        prompts.clear();
        for (const RecordingServices::Call &call : std::as_const(fixture.services().calls)) {
            if (call.what == u"messageBox"_qs)
                prompts << call.title + u'|' + call.text;
        }
        return prompts.size();
    };
    QTRY_COMPARE(boxes(), 3);
    QCOMPARE(prompts[0], written(u"|请先输入购买物品的折扣"_qs, u"|請先輸入購買物品的折扣"_qs,
                                 u"|請先輸入購買物品的折扣"_qs));
    QVERIFY2(prompts[1].startsWith(written(u"说明|输入购买商品的单价和数量之后\r\n然后"_qs,
                                           u"說明|輸入商品的單價和數量後\r\n再輸入折扣"_qs,
                                           u"說明|輸入商品的單價和數量後\r\n再輸入折扣"_qs)),
             qPrintable(prompts[1]));
    // What a screen reader is told of the results.
    fixture.services().calls.clear();
    fixture.box(Box::AmountSpent)->setText(u"100"_qs);
    fixture.box(Box::Rate)->setText(u"7"_qs);
    QTest::mouseClick(fixture.button(), Qt::LeftButton);
    QCOMPARE(fixture.services().calls,
             QList<RecordingServices::Call>{RecordingServices::Call::announce(
                 written(u"应收金额 70，折扣金额 30"_qs, u"應付金額 70，折扣金額 30"_qs,
                         u"應付金額 70，折扣金額 30"_qs))});
    // Mail is 邮箱 on the mainland, 信箱 in Taiwan and 電郵 in Hong Kong.
    QVERIFY2(prompts[2].contains(
                 written(u"\r\n联系邮箱 : "_qs, u"\r\n聯絡信箱："_qs, u"\r\n聯絡電郵："_qs)),
             qPrintable(prompts[2]));
}

// A message box's OK is Qt's, in the words of Qt's catalogue of the
// region's script.
void TestTranslations::messageBoxButton()
{
    QtServices services(u"标题"_qs);
    QString seen, kind;
    QTimer::singleShot(0, this, [&seen, &kind] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        if (const QAbstractButton *ok = box->button(QMessageBox::Ok))
            seen = ok->text();
        if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(box))
            kind = told->text(QAccessible::Description);
        QTest::keyClick(box, Qt::Key_Return);
    });
    services.messageBox(u"请先输入购买物品的折扣"_qs, Services::MessageIcon::Information);
    QCOMPARE(seen, written(u"确定"_qs, u"確定"_qs, u"確定"_qs));
    // What a screen reader hears the icon say, before the short prompt.
    QVERIFY2(kind.startsWith(written(u"信息："_qs, u"資訊："_qs, u"資訊："_qs)), qPrintable(kind));
}

void TestTranslations::qtTextsInTheSameScript()
{
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"),
             written(u"复制(&C)"_qs, u"複製(&C)"_qs, u"複製(&C)"_qs));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"),
             written(u"全选"_qs, u"全部選擇"_qs, u"全部選擇"_qs));
}

namespace {

// Characters of the mainland's simplified forms that Traditional Chinese
// does not write, those of shop words and of the program's texts among them.
// Those that are Traditional characters too (台, 只, 里, 着, 云) are taken
// out below; 后, 于, 范 and 几 stay, as the program never means them so.
const QString simplifiedOnly = QStringLiteral(
    "万与专业丛东丝两严丧个临为团丽举么义乐习书买乱争亏云亚产亩亲亿仅从仑仓仪们价众优会伞伟传"
    "伤伦伪体佣侠侣侥侦侧侨侬俣俦俨俩俭债倾偿储儿党兰关兴兹养兽内冈册写军农冯决况冻净凉减凑凛"
    "几凤凫凭凯击凿刍划刘则刚创删别刬刭刹剀剂剐剑剥剧劝办务劢动励劲劳势勋匀华协单卖卢卤卫却"
    "厂厅历压厌厕厢厣厦厨县参双发变叙叠叶号叹叽吓吕吗启吴呐呒呓员呙呛呜咏咙咛咝响哑哒哓哔哕"
    "哗哙哜哝哟唛唠唢唤啧啬啭啮啰啸喷喽喾嗫嘤噜园围图圆圣场坏块坚坛坜坝坞坟坠垄垆垒垦垫垭垲"
    "埘埙埚堑堕墙壮声壳壶处备复够头夸夹夺奁奂奋奖奥妆妇妈妩妪妫姗娄娅娆娇娈娱娲娴婳婴婵婶媪"
    "嫒嫔嫱孙学孪宁宝实宠审宪宫宽宾寝对寻导寿将尔尘尝尧尴尸尽层屃屉届属屡屦屿岁岂岖岗岘岙岚"
    "岛岭岽岿峄峡峣峤峥峦崂崃崄崭嵘嵚嵝巅巩巯币帅师帏帐帘帜带帧帮帱帻帼幂广庆庐庑库应庙庞废"
    "庼廪开异弃张弥弪弯弹归当录彦彻径徕忆忏忧忾怀态怂怃怄怅怆怜总怼怿恋恒恳恶恸恹恺恻恼恽悦"
    "悫悬悭悯惊惧惨惩惫惬惭惮惯愍愠愤愦愿慑慭懑懒懔戆戋戏戗战戬户扑执扩扪扫扬扰抚抛抟抠抡抢"
    "护报担拟拢拣拥拦拧拨择挚挛挜挝挞挟挠挡挢挣挤挥挦捞损捡换捣据捻掳掴掷掸掺掼揽揿搀搁搂搅携"
    "摄摅摆摇摈摊撄撑撵撷撸撺擞攒敌敛数斋斓斗斩断无旧时旷旸昙昼显晋晒晓晔晕晖暂暧术机杀杂权"
    "条来杨杩杰极构枞枢枣枥枧枨枪枫枭柜柠柽栀栅标栈栉栊栋栌栎栏树栖样栾桊桠桡桢档桤桥桦桧桨"
    "桩梦梼梾检棂椁椟椠椤椭楼榄榇榈榉槚槛槟槠横樯樱橥橱橹橼檐檩欢欤欧歼殁殇残殒殓殚殡殴毁毂毕"
    "毙毡毵氇气氢氩氲汇汉汤汹沟没沣沤沥沦沧沨沩沪泞泪泶泷泸泺泻泼泽泾洁洒洼浃浅浆浇浈浊测浍济"
    "浏浐浑浒浓浔涛涝涞涟涠涡涣涤润涧涨涩渊渌渍渎渐渑渔渖渗温湾湿溃溅溆滗滚滞滟滠满滢滤滥滦滨"
    "滩滪漤潆潇潋潍潜潴澜濑濒灏灭灯灵灾灿炀炉炖炜炝点炼炽烁烂烃烛烟烦烧烨烩烫烬热焕焖焘煅煳"
    "熘爱爷牍牦牵牺犊犟状犷犸犹狈狍狝狞独狭狮狯狰狱狲猃猎猕猡猪猫猬献獭玑玙玚玛玮环现玱玺珐"
    "珑珰珲琎琏琐琼瑶瑷璇璎瓒瓮瓯电画畅畲畴疖疗疟疠疡疬疮疯疱疴痈痉痒痖痨痪痫瘅瘆瘗瘘瘪瘫瘾"
    "瘿癞癣癫皑皱皲盏盐监盖盗盘眍眦眬着睁睐睑瞒瞩矫矶矾矿砀码砖砗砚砜砺砻砾础硁硕硖硗硙硚确"
    "硷碍碛碜碱礼祃祎祢祯祷祸禀禄禅离秃秆种积称秽秾稆税稣稳穑穷窃窍窑窜窝窥窦窭竖竞笃笋笔笕"
    "笺笼笾筑筚筛筜筝筹签简箓箦箧箨箩箪箫篑篓篮篱簖籁籴类籼粜粝粤粪粮糁糇紧絷纟纠纡红纣纤纥约"
    "级纨纩纪纫纬纭纮纯纰纱纲纳纴纵纶纷纸纹纺纻纼纽纾线绀绁绂练组绅细织终绉绊绋绌绍绎经绐绑"
    "绒结绔绕绖绗绘给绚绛络绝绞统绠绡绢绣绤绥绦继绨绩绪绫绬续绮绯绰绱绲绳维绵绶绷绸绹绺绻综绽"
    "绾绿缀缁缂缃缄缅缆缇缈缉缊缋缌缍缎缏缐缑缒缓缔缕编缗缘缙缚缛缜缝缞缟缠缡缢缣缤缥缦缧缨缩"
    "缪缫缬缭缮缯缰缱缲缳缴缵罂网罗罚罢罴羁羟羡翘翙翚耢耧耸耻聂聋职聍联聩聪肃肠肤肷肾肿胀胁"
    "胆胜胧胨胪胫胶脉脍脏脐脑脓脔脚脱脶脸腊腌腘腭腻腼腽腾膑臜舆舣舰舱舻艰艳艺节芈芗芜芦苁苇苈"
    "苋苌苍苎苏苘苹茎茏茑茔茕茧荆荐荙荚荛荜荞荟荠荡荣荤荥荦荧荨荩荪荫荬荭荮药莅莜莱莲莳莴莶获"
    "莸莹莺莼萚萝萤营萦萧萨葱蒇蒉蒋蒌蓝蓟蓠蓣蓥蓦蔷蔹蔺蔼蕲蕴薮藓虏虑虚虫虬虮虽虾虿蚀蚁蚂蚕"
    "蚝蚬蛊蛎蛏蛮蛰蛱蛲蛳蛴蜕蜗蜡蝇蝈蝉蝎蝼蝾螀螨蟏衅衔补衬衮袄袅袆袜袭袯装裆裈裢裣裤裥褛褴"
    "襁襕见观觃规觅视觇览觉觊觋觌觍觎觏觐觑觞触觯訚誉誊讠计订讣认讥讦讧讨让讪讫训议讯记讱讲"
    "讳讴讵讶讷许讹论讻讼讽设访诀证诂诃评诅识诇诈诉诊诋诌词诎诏诐译诒诓诔试诖诗诘诙诚诛诜话"
    "诞诟诠诡询诣诤该详诧诨诩诪诫诬语诮误诰诱诲诳说诵诶请诸诹诺读诼诽课诿谀谁谂调谄谅谆谇谈"
    "谊谋谌谍谎谏谐谑谒谓谔谕谖谗谘谙谚谛谜谝谞谟谠谡谢谣谤谥谦谧谨谩谪谫谬谭谮谯谰谱谲谳谴"
    "谵谶谷豮贝贞负贠贡财责贤败账货质贩贪贫贬购贮贯贰贱贲贳贴贵贶贷贸费贺贻贼贽贾贿赀赁赂赃"
    "资赅赆赇赈赉赊赋赌赍赎赏赐赑赒赓赔赕赖赗赘赙赚赛赜赝赞赟赠赡赢赣赪赵赶趋趱趸跃跄跞践跶跷"
    "跸跹跻踊踌踪踬踯蹑蹒蹰蹿躏躜躯车轧轨轩轪轫转轭轮软轰轱轲轳轴轵轶轷轸轹轺轻轼载轾轿辀辁"
    "辂较辄辅辆辇辈辉辊辋辌辍辎辏辐辑辒输辔辕辖辗辘辙辚辞辩辫边辽达迁过迈运还这进远违连迟迩"
    "迳迹适选逊递逦逻遗遥邓邝邬邮邹邺邻郁郄郏郐郑郓郦郧郸酝酦酱酽酾酿释里鉴銮錾钅钆钇针钉钊"
    "钋钌钍钎钏钐钑钒钓钔钕钖钗钘钙钚钛钝钞钟钠钡钢钣钤钥钦钧钨钩钪钫钬钭钮钯钰钱钲钳钴钵钶"
    "钷钸钹钺钻钼钽钾钿铀铁铂铃铄铅铆铈铉铊铋铌铍铎铏铐铑铒铓铔铕铖铗铘铙铚铛铜铝铞铟铠铡铢"
    "铣铤铥铦铧铨铩铪铫铬铭铮铯铰铱铲铳铴铵银铷铸铹铺铻铼铽链铿销锁锂锃锄锅锆锇锈锉锊锋锌锍锎"
    "锏锐锑锒锓锔锕锖锗锘错锚锛锜锝锞锟锠锡锢锣锤锥锦锧锨锩锪锫锬锭键锯锰锱锲锳锴锵锶锷锸锹"
    "锺锻锼锽锾锿镀镁镂镃镄镅镆镇镈镉镊镋镌镍镎镏镐镑镒镓镔镕镖镗镘镙镚镛镜镝镞镟镠镡镢镣镤"
    "镥镦镧镨镩镪镫镬镭镮镯镰镱镲镳镴镵镶长门闩闪闫闬闭问闯闰闱闲闳间闵闶闷闸闹闺闻闼闽闾闿阀"
    "阁阂阃阄阅阆阇阈阉阊阋阌阍阎阏阐阑阒阓阔阕阖阗阘阙阚阛队阳阴阵阶际陆陇陈陉陕陧陨险随隐"
    "隶隽难雏雠雳雾霁霉霭靓静靥鞑鞒鞯鞴韦韧韨韩韪韫韬韵页顶顷顸项顺须顼顽顾顿颀颁颂颃预颅领颇"
    "颈颉颊颋颌颍颎颏颐频颒颓颔颕颖颗题颙颚颛颜额颞颟颠颡颢颣颤颥颦颧风飏飐飑飒飓飔飕飖飗飘飙"
    "飚飞飨餍饤饥饦饧饨饩饪饫饬饭饮饯饰饱饲饳饴饵饶饷饸饹饺饻饼饽饾饿馀馁馂馃馄馅馆馇馈馉馊"
    "馋馌馍馎馏馐馑馒馓馔馕马驭驮驯驰驱驲驳驴驵驶驷驸驹驺驻驼驽驾驿骀骁骂骃骄骅骆骇骈骉骊骋验"
    "骍骎骏骐骑骒骓骔骕骖骗骘骙骚骛骜骝骞骟骠骡骢骣骤骥骦骧髅髋髌鬓魇魉鱼鲁鲜鲸鳄鸟鸡鸣鸥鸦鸭"
    "鸽鸿鹅鹤鹰麦黄齐齿龄龙龟后于范档");

// The set above less the characters that are Traditional too.
QSet<QChar> simplifiedOnlySet()
{
    QSet<QChar> all;
    for (QChar c : simplifiedOnly)
        all.insert(c);
    for (QChar c : u"台只里着准干斗谷郁温烟税户黄脚云划叶尸册况决净叠涂盖强"_qs)
        all.remove(c);
    return all;
}

// The characters of a text that Traditional Chinese does not write.
QString simplifiedIn(const QString &text)
{
    static const QSet<QChar> table = simplifiedOnlySet();
    QString found;
    for (QChar c : text) {
        if (table.contains(c) && !found.contains(c))
            found += c;
    }
    return found;
}

// What the program does with the boxes: a click of 计算 or a menu command.
enum class Act { Calculate, Instructions, About, WebPage };

struct Case
{
    const char *name;
    Act act;
    calculation::BoxTexts boxes; // for a click of 计算
};

// Each kind of reading of the rate box, each message and announcement, the
// instructions and the About box. Where a message quotes the rate box, the
// box holds what a shopper writing Traditional Chinese types.
const std::vector<Case> &cases()
{
    using B = calculation::BoxTexts;
    static const std::vector<Case> all = {
        {"rate", Act::Calculate, B{{}, {}, u"100"_qs, {}, {}, u"7"_qs}},
        {"rates stacked", Act::Calculate, B{{}, {}, u"100"_qs, {}, {}, u"8.5折再95折"_qs}},
        {"reduction short of it", Act::Calculate, B{{}, {}, u"250"_qs, {}, {}, u"满300减40"_qs}},
        {"Traditional rule", Act::Calculate, B{{}, {}, u"250"_qs, {}, {}, u"滿300減40"_qs}},
        {"each whole, capped", Act::Calculate,
         B{{}, {}, u"350"_qs, {}, {}, u"每满100减15最多减30"_qs}},
        {"many tiers", Act::Calculate,
         B{{}, {}, u"50"_qs, {}, {}, u"满99-10，满199-30，满299-50，满399-70"_qs}},
        {"rate from a threshold", Act::Calculate,
         B{{}, {}, u"900"_qs, {}, {}, u"满1000元8.8折"_qs}},
        {"amount off", Act::Calculate, B{{}, {}, u"100"_qs, {}, {}, u"立减50"_qs}},
        {"second at a rate", Act::Calculate, B{u"100"_qs, u"3"_qs, {}, {}, {}, u"第二件半价"_qs}},
        {"second at a price", Act::Calculate, B{u"100"_qs, u"2"_qs, {}, {}, {}, u"第二件0元"_qs}},
        {"one free", Act::Calculate, B{u"100"_qs, u"2"_qs, {}, {}, {}, u"买一送一"_qs}},
        {"items short of it", Act::Calculate, B{u"100"_qs, u"2"_qs, {}, {}, {}, u"满3件7折"_qs}},
        {"stacked with a reduction", Act::Calculate,
         B{{}, {}, u"300"_qs, {}, {}, u"8折+满300减20"_qs}},
        {"rate missing", Act::Calculate, B{{}, {}, u"100"_qs, {}, {}, {}}},
        {"rate worked out", Act::Calculate, B{{}, {}, u"300"_qs, u"216"_qs, {}, {}}},
        {"overflow", Act::Calculate, B{u"1e308"_qs, u"10"_qs, {}, {}, {}, u"7"_qs}},
        {"unreadable", Act::Calculate, B{{}, {}, u"300"_qs, {}, {}, u"滿300送40"_qs}},
        {"quantity missing", Act::Calculate, B{{}, {}, u"100"_qs, {}, {}, u"第二件半價"_qs}},
        {"unit price unreadable", Act::Calculate, B{u"¥59×2"_qs, u"3"_qs, {}, {}, {}, u"9"_qs}},
        {"quantity unreadable", Act::Calculate, B{u"59"_qs, u"3×2"_qs, {}, {}, {}, u"9"_qs}},
        {"amount spent unreadable", Act::Calculate, B{{}, {}, u"¥39.9-59.9"_qs, {}, {}, u"9"_qs}},
        {"amount due unreadable", Act::Calculate, B{{}, {}, u"100"_qs, u"¥39.9-59.9"_qs, {}, {}}},
        {"instructions", Act::Instructions, {}},
        {"about", Act::About, {}},
        {"web page", Act::WebPage, {}},
    };
    return all;
}

// Everything the program shows or says for a case: through the handlers
// that the window calls, the reading as the rate box shows it, the message
// boxes with their titles and what a screen reader is told.
QStringList shownFor(const Case &c)
{
    RecordingServices services;
    QStringList shown;
    switch (c.act) {
    case Act::Calculate: {
        calculation::BoxTexts boxes = c.boxes;
        const calculation::CalculateReport report = calculation::calculate(boxes);
        shown << report.reading.text();
        commands::reportCalculation(report, boxes, services);
        break;
    }
    case Act::Instructions:
        commands::showInstructions(services);
        break;
    case Act::About:
        commands::showAbout(services);
        break;
    case Act::WebPage:
        commands::openWebPage(services);
        break;
    }
    for (const RecordingServices::Call &call : std::as_const(services.calls)) {
        if (call.what == u"messageBox"_qs || call.what == u"announce"_qs)
            shown << call.text << call.title;
    }
    shown.removeAll(QString());
    return shown;
}

} // namespace

void TestTranslations::nothingSimplifiedOnly_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << int(i);
}

// In Traditional Chinese no text the program shows or says keeps a
// character of the mainland's forms, which a text the program looks up
// where no catalogue has it would.
void TestTranslations::nothingSimplifiedOnly()
{
    if (running() == Language::Simplified)
        QSKIP("the program speaks the Simplified Chinese it is written in");
    QFETCH(int, index);
    const QStringList shown = shownFor(cases()[std::size_t(index)]);
    QVERIFY(!shown.isEmpty());
    for (const QString &text : shown)
        QVERIFY2(simplifiedIn(text).isEmpty(), qPrintable(simplifiedIn(text) + u" in "_qs + text));
}

// The same of everything the window shows and tells a screen reader, with
// a reading in the rate box.
void TestTranslations::windowHasNothingSimplifiedOnly()
{
    if (running() == Language::Simplified)
        QSKIP("the program speaks the Simplified Chinese it is written in");
    WindowFixture fixture;
    fixture.box(Box::AmountSpent)->setText(u"250"_qs);
    fixture.box(Box::Rate)->setText(u"滿300減40"_qs);
    QTest::mouseClick(fixture.button(), Qt::LeftButton);
    QStringList shown = {fixture.window().windowTitle()};
    for (const QAction *action : fixture.window().menuBar()->actions())
        shown << action->text();
    for (const QWidget *widget : fixture.window().findChildren<QWidget *>()) {
        shown << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            shown << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            shown << button->text();
    }
    QVERIFY(fixture.box(Box::Rate)->toolTip().contains(u"300"_qs));
    for (const QString &text : std::as_const(shown))
        QVERIFY2(simplifiedIn(text).isEmpty(), qPrintable(simplifiedIn(text) + u" in "_qs + text));
}

namespace {

struct Entry
{
    QString context;
    QString source;
    QString translation;
    QString type; // unfinished, vanished, obsolete; empty once translated
};

// An element's text, the characters lupdate writes as <byte value="xd"/>
// (the CR of a CR LF) included.
QString textOf(QXmlStreamReader &xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(u"value"_qs).mid(1).toUShort(nullptr, 16));
        if (xml.isStartElement())
            xml.skipCurrentElement();
    }
    return text;
}

QList<Entry> entriesOf(const QString &file)
{
    QList<Entry> entries;
    QFile catalogue(file);
    if (!catalogue.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&catalogue);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            entries.append({context, textOf(xml), {}, {}});
        } else if (xml.name() == u"translation" && !entries.isEmpty()) {
            entries.last().type = xml.attributes().value(u"type"_qs).toString();
            entries.last().translation = textOf(xml);
        }
    }
    if (xml.hasError())
        entries.clear();
    return entries;
}

QString catalogue(const char *name)
{
    return QDir(QStringLiteral(DAZHE_TRANSLATIONS_DIR)).filePath(QLatin1StringView(name));
}

// The contexts the program looks its texts up in: the handlers', whose
// texts the cases above bring out, and those of the window, the message
// boxes and the title, which the window's tests read.
const QStringList handlerContexts = {u"commands"_qs, u"information"_qs, u"rules"_qs};
const QStringList otherContexts = {u"CalculatorWindow"_qs, u"MessageDialogAccessible"_qs,
                                   u"QtServices"_qs, u"buildconstants"_qs};

} // namespace

// Every text of the handlers is shown by one of the cases, in the running
// locale's words, so the cases reach each kind of reading and message; and
// lupdate files no text under a context the program does not look in.
void TestTranslations::everyTextIsShown()
{
    QStringList shown;
    for (const Case &c : cases())
        shown << shownFor(c);
    const QList<Entry> entries = entriesOf(catalogue("dazhe_zh_TW.ts"));
    QVERIFY(!entries.isEmpty());
    for (const Entry &entry : entries) {
        QVERIFY2(
            handlerContexts.contains(entry.context) || otherContexts.contains(entry.context),
            qPrintable(u"a text under the context "_qs + entry.context + u": "_qs + entry.source));
        if (!handlerContexts.contains(entry.context))
            continue;
        const QString words = QCoreApplication::translate(qPrintable(entry.context),
                                                          entry.source.toUtf8().constData());
        QStringList parts = words.split(QRegularExpression(u"%\\d"_qs));
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        const QString pattern = parts.join(u".*"_qs);
        const QRegularExpression text(pattern, QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(std::any_of(shown.cbegin(), shown.cend(),
                             [&text](const QString &one) { return text.match(one).hasMatch(); }),
                 qPrintable(u"no case shows "_qs + words));
    }
}

void TestTranslations::catalogsAreFinished_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(DAZHE_TRANSLATIONS_DIR));
    for (const QString &name : folder.entryList({u"*.ts"_qs}))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// No text is left untranslated, nor a translation kept for a text gone.
void TestTranslations::catalogsAreFinished()
{
    QFETCH(QString, file);
    const QList<Entry> entries = entriesOf(file);
    QVERIFY2(!entries.isEmpty(), qPrintable(file));
    for (const Entry &entry : entries) {
        QVERIFY2(entry.type.isEmpty() && !entry.translation.isEmpty(),
                 qPrintable(entry.source + u": "_qs
                            + (entry.type.isEmpty() ? u"empty"_qs : entry.type)));
    }
}

// Hong Kong's catalogue goes over Taiwan's and holds only what Hong Kong
// writes otherwise, so that a text the two write alike changes in one place.
void TestTranslations::hongKongOnlyWhereItDiffers()
{
    QHash<QString, QString> taiwan;
    for (const Entry &entry : entriesOf(catalogue("dazhe_zh_TW.ts")))
        taiwan.insert(entry.context + u'|' + entry.source, entry.translation);
    const QList<Entry> hongKong = entriesOf(catalogue("dazhe_zh_HK.ts"));
    QVERIFY(!hongKong.isEmpty());
    for (const Entry &entry : hongKong) {
        const QString key = entry.context + u'|' + entry.source;
        QVERIFY2(taiwan.contains(key), qPrintable(u"not a text of the code: "_qs + key));
        QVERIFY2(taiwan.value(key) != entry.translation,
                 qPrintable(u"written as Taiwan writes it: "_qs + key));
    }
}

DAZHE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
