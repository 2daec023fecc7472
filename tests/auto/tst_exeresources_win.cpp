// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>
#include <QXmlStreamReader>

#include <windows.h>

#include <algorithm>

// What Windows reads from dazhe.exe itself: the version record, tagged
// Simplified Chinese (PRC) and Traditional Chinese (Taiwan), the icon with its
// three sizes, and the manifest.
class TestExeResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void versionRecord_data();
    void versionRecord();
    void versionRecordIsChinese();
    void iconSizes();
    void manifest_data();
    void manifest();
    void manifestSettings_data();
    void manifestSettings();
    void manifestBringsCommonControls6();

private:
    HMODULE m_exe = nullptr;
    QByteArray m_version;
    HANDLE m_context = INVALID_HANDLE_VALUE;
};

namespace {
const wchar_t *exePath()
{
    return reinterpret_cast<const wchar_t *>(u"" DAZHE_EXE);
}

BOOL CALLBACK noteLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages)
{
    reinterpret_cast<QList<int> *>(languages)->append(language);
    return TRUE;
}
} // namespace

void TestExeResources::initTestCase()
{
    m_exe = LoadLibraryExW(exePath(), nullptr,
                           LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY2(m_exe, DAZHE_EXE);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(exePath(), &handle);
    QVERIFY(size > 0);
    m_version.resize(size);
    QVERIFY(GetFileVersionInfoW(exePath(), 0, size, m_version.data()));
    // The activation context Windows makes from the manifest when it starts the program.
    ACTCTXW actctx{};
    actctx.cbSize = sizeof actctx;
    actctx.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    actctx.lpSource = exePath();
    actctx.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    m_context = CreateActCtxW(&actctx);
    QVERIFY2(m_context != INVALID_HANDLE_VALUE, qPrintable(QString::number(GetLastError())));
}

void TestExeResources::cleanupTestCase()
{
    if (m_context != INVALID_HANDLE_VALUE)
        ReleaseActCtx(m_context);
    if (m_exe)
        FreeLibrary(m_exe);
}

void TestExeResources::versionRecord_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Simplified Chinese (PRC), then Traditional Chinese (Taiwan).
    for (const auto &[block, title] : {std::pair(u"080404b0"_qs, DAZHE_APP_TITLE),
                                       std::pair(u"040404b0"_qs, DAZHE_APP_TITLE_HANT)}) {
        const QByteArray row = block.toLatin1() + ' ';
        QTest::newRow(row + "file version") << block << u"FileVersion"_qs << u"1.00"_qs;
        QTest::newRow(row + "product version") << block << u"ProductVersion"_qs << u"1.00"_qs;
        QTest::newRow(row + "product name")
            << block << u"ProductName"_qs << QString::fromUtf8(title);
    }
}

void TestExeResources::versionRecord()
{
    QFETCH(QString, block);
    QFETCH(QString, name);
    QFETCH(QString, value);
    const QString path = u"\\StringFileInfo\\"_qs + block + u"\\"_qs + name;
    void *text = nullptr;
    UINT length = 0;
    QVERIFY(
        VerQueryValueW(m_version.data(), reinterpret_cast<LPCWSTR>(path.utf16()), &text, &length));
    QCOMPARE(QString::fromWCharArray(static_cast<wchar_t *>(text)), value);

    void *fixed = nullptr;
    QVERIFY(VerQueryValueW(m_version.data(), L"\\", &fixed, &length));
    const auto *info = static_cast<VS_FIXEDFILEINFO *>(fixed);
    QCOMPARE(info->dwFileVersionMS, DWORD(0x00010000));
    QCOMPARE(info->dwFileVersionLS, DWORD(0));
    QCOMPARE(info->dwProductVersionMS, DWORD(0x00010000));
}

void TestExeResources::versionRecordIsChinese()
{
    void *translation = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(m_version.data(), L"\\VarFileInfo\\Translation", &translation, &length));
    QCOMPARE(length, UINT(8));
    const auto *pairs = static_cast<WORD *>(translation);
    QCOMPARE(QList<WORD>(pairs, pairs + 4), QList<WORD>({2052, 1200, 1028, 1200}));
    QList<int> languages;
    QVERIFY(EnumResourceLanguagesW(m_exe, MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1), noteLanguage,
                                   reinterpret_cast<LONG_PTR>(&languages)));
    QCOMPARE(languages, QList<int>{2052});
}

// The group icon lists its images: 6 bytes of header, then 14 a size.
void TestExeResources::iconSizes()
{
    HRSRC group = FindResourceW(m_exe, L"IDI_ICON1", MAKEINTRESOURCEW(14));
    QVERIFY(group);
    const auto *data = static_cast<const uchar *>(LockResource(LoadResource(m_exe, group)));
    QVERIFY(data);
    const int count = data[4] | data[5] << 8;
    QList<int> sizes;
    for (int i = 0; i < count; ++i)
        sizes << data[6 + 14 * i];
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 32, 48}));
}

namespace {
// Each element's namespace-less name and attributes, "name@attribute=value".
QStringList manifestFacts(HMODULE exe)
{
    HRSRC found = FindResourceW(exe, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    if (!found)
        return {};
    const auto *data = static_cast<const char *>(LockResource(LoadResource(exe, found)));
    QXmlStreamReader xml(QByteArray(data, SizeofResource(exe, found)));
    QStringList facts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            facts << element + u'@' + attribute.name().toString() + u'='
                         + attribute.value().toString();
        if (element == u"dpiAware" || element == u"dpiAwareness")
            facts << element + u'=' + xml.readElementText();
    }
    if (xml.hasError())
        facts << u"error: "_qs + xml.errorString();
    return facts;
}
} // namespace

// Windows 10 and 11 alone as the systems it is made for, Qt's own DPI
// awareness, and no request for administrator rights.
void TestExeResources::manifest_data()
{
    QTest::addColumn<QString>("fact");
    QTest::newRow("made for Windows 10 and 11")
        << u"supportedOS@Id={8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"_qs;
    QTest::newRow("runs as the user") << u"requestedExecutionLevel@level=asInvoker"_qs;
    QTest::newRow("no access to other programs' windows")
        << u"requestedExecutionLevel@uiAccess=false"_qs;
    QTest::newRow("common controls")
        << u"assemblyIdentity@name=Microsoft.Windows.Common-Controls"_qs;
    QTest::newRow("common controls 6") << u"assemblyIdentity@version=6.0.0.0"_qs;
    QTest::newRow("the 64-bit program") << u"assemblyIdentity@processorArchitecture=amd64"_qs;
}

void TestExeResources::manifest()
{
    QFETCH(QString, fact);
    const QStringList facts = manifestFacts(m_exe);
    QVERIFY2(facts.contains(fact), qPrintable(facts.join(u'\n')));
    QCOMPARE(facts.filter(u"supportedOS@"_qs).size(), 1);
}

void TestExeResources::manifestSettings_data()
{
    QTest::addColumn<QString>("space");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("read from Windows 10 version 1607 on")
        << u"http://schemas.microsoft.com/SMI/2016/WindowsSettings"_qs << u"dpiAwareness"_qs
        << u"PerMonitorV2"_qs;
    QTest::newRow("read before it") << u"http://schemas.microsoft.com/SMI/2005/WindowsSettings"_qs
                                    << u"dpiAware"_qs << u"true/pm"_qs;
}

// As the activation context holds them: what Windows itself reads.
void TestExeResources::manifestSettings()
{
    QFETCH(QString, space);
    QFETCH(QString, name);
    QFETCH(QString, value);
    wchar_t text[64] = {};
    SIZE_T written = 0;
    QVERIFY2(QueryActCtxSettingsW(0, m_context, reinterpret_cast<LPCWSTR>(space.utf16()),
                                  reinterpret_cast<LPCWSTR>(name.utf16()), text, std::size(text),
                                  &written),
             qPrintable(QString::number(GetLastError())));
    QCOMPARE(QString::fromWCharArray(text), value);
}

// With version 6 the message boxes and buttons look as Windows' own do.
void TestExeResources::manifestBringsCommonControls6()
{
    ULONG_PTR cookie = 0;
    QVERIFY(ActivateActCtx(m_context, &cookie));
    ACTCTX_SECTION_KEYED_DATA data{};
    data.cbSize = sizeof data;
    const bool redirected = FindActCtxSectionStringW(
        0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &data);
    DeactivateActCtx(0, cookie);
    QVERIFY(redirected);
}

QTEST_MAIN(TestExeResources)
#include "tst_exeresources_win.moc"
