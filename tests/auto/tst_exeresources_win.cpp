#include <QTest>

#include <windows.h>

#include <algorithm>

// What Windows reads from dazhe.exe itself: the version record, tagged
// Chinese (PRC), and the icon with its three sizes.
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

private:
    HMODULE m_exe = nullptr;
    QByteArray m_version;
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
    m_exe = LoadLibraryExW(exePath(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY2(m_exe, DAZHE_EXE);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(exePath(), &handle);
    QVERIFY(size > 0);
    m_version.resize(size);
    QVERIFY(GetFileVersionInfoW(exePath(), 0, size, m_version.data()));
}

void TestExeResources::cleanupTestCase()
{
    if (m_exe)
        FreeLibrary(m_exe);
}

void TestExeResources::versionRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("file version") << u"FileVersion"_qs << u"1.00"_qs;
    QTest::newRow("product version") << u"ProductVersion"_qs << u"1.00"_qs;
    QTest::newRow("product name") << u"ProductName"_qs << QString::fromUtf8(DAZHE_APP_TITLE);
}

void TestExeResources::versionRecord()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    const QString path = u"\\StringFileInfo\\080404b0\\"_qs + name;
    void *text = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(m_version.data(), reinterpret_cast<LPCWSTR>(path.utf16()), &text,
                           &length));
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
    QVERIFY(VerQueryValueW(m_version.data(), L"\\VarFileInfo\\Translation", &translation,
                           &length));
    QCOMPARE(length, UINT(4));
    QCOMPARE(static_cast<WORD *>(translation)[0], WORD(2052));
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

QTEST_MAIN(TestExeResources)
#include "tst_exeresources_win.moc"
