/*
 * Maps the font names used in documents to four IPA families and builds fonts from them. One alias
 * table serves two paths: ResolveFontFamily looks names up in a hash made from it, and
 * BuildFontList offers its names ahead of the families that QFontDatabase reports. The hash, the
 * list and the result of the registration are each worked out on first use and then kept.
 * RegisterReportFonts therefore has to run before the first BuildFontList or IsFontInstalled call
 * if the families it adds are to be in the list.
 */
#include "platform/fonts/font_registry.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace platform {
namespace {

const char* const kMincho = "IPAMincho";
const char* const kGothic = "IPAGothic";
const char* const kPMincho = "IPAPMincho";
const char* const kPGothic = "IPAPGothic";

struct Alias {
    const char* name;
    const char* family;
};

// The names the reports, options and templates use, in the order the font lists offer them.
const Alias kAliases[] = {
    {"ＭＳ 明朝", kMincho},
    {"ＭＳ Ｐ明朝", kPMincho},
    {"ＭＳ ゴシック", kGothic},
    {"ＭＳ Ｐゴシック", kPGothic},
    {"ＭＳ ＵＩ ゴシック", kPGothic},
    {"MS Mincho", kMincho},
    {"MS PMincho", kPMincho},
    {"MS Gothic", kGothic},
    {"MS PGothic", kPGothic},
    {"MS UI Gothic", kPGothic},
    {"Arial", kPGothic},
    {"Century", kPMincho},
    {"Times New Roman", kPMincho},
    {"Courier New", kGothic},
    {"ＤＦPOP体", kPGothic},
    {"Wingdings", kGothic},
    {"Vessor Mincho", kMincho},
    {"Vessor Gothic", kGothic},
    {"IPA明朝", kMincho},
    {"IPAゴシック", kGothic},
    {"IPA P明朝", kPMincho},
    {"IPA Pゴシック", kPGothic},
};

const char* const kFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",   "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",   "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf", "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};

// The lookup is exact and case-sensitive: "Arial" is found, "arial" is not.
const QHash<QString, QString>& AliasTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const Alias& a : kAliases)
            t.insert(QString::fromUtf8(a.name), QString::fromLatin1(a.family));
        return t;
    }();
    return table;
}

}  // namespace

QStringList ReportFontFiles()
{
    QStringList files;
    for (const char* path : kFontFiles) {
        if (QFile::exists(QString::fromLatin1(path)))
            files.append(QString::fromLatin1(path));
    }
    return files;
}

bool RegisterReportFonts()
{
    // Success is judged by the families present afterwards, not by the files loaded, so faces
    // already installed on the system count too.
    static const bool ok = [] {
        for (const QString& path : ReportFontFiles())
            QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::families();
        for (const char* f : {kMincho, kGothic, kPMincho, kPGothic}) {
            if (!families.contains(QString::fromLatin1(f)))
                return false;
        }
        return true;
    }();
    return ok;
}

// Apart from the aliases only the four IPA family names are recognised. Any other name gives
// IPAMincho, even when a family of that name is installed.
QString ResolveFontFamily(const QString& name)
{
    const auto it = AliasTable().constFind(name);
    if (it != AliasTable().constEnd())
        return it.value();
    for (const char* f : {kMincho, kGothic, kPMincho, kPGothic}) {
        if (name == QLatin1String(f))
            return name;
    }
    return QString::fromLatin1(kMincho);
}

bool IsFontInstalled(const QString& name)
{
    return BuildFontList().contains(name);
}

QString NearestInstalledFont(const QString& name)
{
    const auto has = [&name](std::initializer_list<const char*> parts) {
        for (const char* part : parts) {
            if (name.contains(QString::fromUtf8(part), Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    const bool gothic = has({"ゴシック", "ｺﾞｼｯｸ", "Gothic", "Sans"});
    // Unlike the Gothic test this pattern is case-sensitive. A "P" counts only at the start of a
    // word with something after it, so "MS PGothic" is proportional and "MS Gothic" is not.
    static const QRegularExpression proportionalName(QStringLiteral("Ｐ|PRO|(^|\\s)P\\S|UI"));
    const bool proportional = proportionalName.match(name).hasMatch();
    if (gothic)
        return proportional ? QStringLiteral("ＭＳ Ｐゴシック") : QStringLiteral("ＭＳ ゴシック");
    return proportional ? QStringLiteral("ＭＳ Ｐ明朝") : QStringLiteral("ＭＳ 明朝");
}

QStringList BuildFontList()
{
    static const QStringList list = [] {
        QStringList out;
        const QString symbolMincho = QStringLiteral("Vessor Mincho");
        const QString symbolGothic = QStringLiteral("Vessor Gothic");
        // The symbol names are held back here because the alias table contains them for
        // ResolveFontFamily. The duplicate test keeps an alias at its place when a real family has
        // the same name.
        auto offer = [&](const QString& n) {
            if (n.startsWith(u'@') || n == symbolMincho || n == symbolGothic || out.contains(n))
                return;
            out.append(n);
        };
        for (const Alias& a : kAliases)
            offer(QString::fromUtf8(a.name));
        for (const QString& family : QFontDatabase::families())
            offer(family);
        return out;
    }();
    return list;
}

QFont MakeTwipsFont(const QString& name, double sizePt, bool bold, bool italic, bool underline, bool strikeOut)
{
    QFont font(ResolveFontFamily(name));
    // One pixel of the font stands for one twip, so 10.5 pt becomes 210, and callers have to
    // measure and paint in twips. The lower limit is there because Qt rejects a pixel size of zero
    // or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(sizePt * 20.0))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    // With kerning a text's width would differ from the sum of its characters' widths.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace platform
