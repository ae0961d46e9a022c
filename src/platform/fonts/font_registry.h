#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// Registers the IPA TrueType fonts with the application once; true when all four faces are usable.
// Needs a Qt GUI application object.
bool RegisterReportFonts();

// The files of the report fonts that this machine has.
QStringList ReportFontFiles();

// The family a font name of the reports and options is drawn with: the Windows names of the suite
// map to the IPA faces (fixed-pitch names to IPAGothic/IPAMincho, P-names and Latin faces to the
// proportional IPA faces). A name that is neither an alias nor an installed family falls back to
// IPAMincho, so layout never depends on what else the machine has.
QString ResolveFontFamily(const QString& name);

// True when the name is an alias or an installed family.
bool IsFontInstalled(const QString& name);

// The installed font nearest to a name that is not installed, as a name of the alias table: a Gothic name
// ("ゴシック", "ｺﾞｼｯｸ", "Gothic", "Sans") maps to a Gothic face, any other to a Mincho face; a
// proportional name ("Ｐ", "P", "PRO", "UI") to the proportional one.
QString NearestInstalledFont(const QString& name);

// The screen fonts offered by the font lists: the aliases first, then the installed families, without
// vertical ("@") faces and without the suite's two symbol fonts.
QStringList BuildFontList();

// A font sized in twips (1 pt = 20 twips), unhinted so that widths scale exactly with the size.
QFont MakeTwipsFont(const QString& name, double sizePt, bool bold = false, bool italic = false, bool underline = false,
                    bool strikeOut = false);

}  // namespace platform
