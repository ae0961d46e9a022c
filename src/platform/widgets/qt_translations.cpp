/*
 * Installs two translators. Qt asks the one installed last first, so qtbase_ja has precedence and
 * the built-in table fills in the file type texts it lacks. When the catalogue does not load, the
 * table stays installed although the result is false.
 */
#include "platform/widgets/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace platform {

namespace {

// The type column of the file dialogs' list: the system's qtbase_ja has no texts for it, so every folder
// read "Folder".
class FileTypeTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    // The base class calls itself empty while no catalogue is loaded; the texts here are in the
    // code.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // A null string means "not found" and sends Qt on to the next translator, so "Folder" in
        // another context is left alone.
        if (!context || std::strcmp(context, "QAbstractFileIconProvider") != 0 || !source)
            return {};
        static const struct {
            const char* source;
            const char* text;
        } kTexts[] = {
            {"Folder", "フォルダー"},
            {"Drive", "ドライブ"},
            {"Shortcut", "ショートカット"},
            {"Unknown", "不明"},
        };
        for (const auto& t : kTexts)
            if (std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.text);
        return {};
    }
};

}  // namespace

bool InstallJapaneseQtTexts(QCoreApplication& app)
{
    QCoreApplication::installTranslator(new FileTypeTexts(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace platform
