#pragma once

#include "common/data/data_file.h"

#include <QString>

namespace platform {
class AppSettings;
}

namespace dovrane {

inline const common::ProgramDescription kProgram{
    QStringLiteral("Dovrane"), QStringLiteral("山留計算"), 2, 4, 9, common::FileCaption::BaseNameThenTitle};

inline std::int32_t ProgramVersionNumber()
{
    return common::VersionNumber(kProgram);
}

// Files from version 2.0.0 (200 in the old numbering) up to every revision of 2.4 open.
inline const common::VersionWindow kVersionWindow = common::VersionWindow::Of(200, kProgram.major, kProgram.minor);

inline const QString kMemberDatabaseFileName = QStringLiteral("DovrBuzai.db");
inline const QString kBlankTemplateFileName = QStringLiteral("blank.qddb");
inline const QString kNewDataFileName = QStringLiteral("NewData.qd2");
inline const QString kDataFileExtension = QStringLiteral("qd2");
inline const QString kWorkingCopyPrefix = QStringLiteral("&QD");
inline const QString kRegistryBase = QStringLiteral("Software\\Vessor Products\\Dovrane\\3.0\\");

// Default of the data-file password setting, shared with Pelmarin's import of Dovrane files. Never shown
// or logged.
inline constexpr const char* kDefaultDataFilePassword = "417QDWK";

// The data-file password of Dovrane files as the settings give it (for Dovrane and for the import).
QString DataFilePassword(const platform::AppSettings& dovraneSettings);

// True unless the setting "ResultSave" is exactly "TRUE" (計算結果の保存を行わない is checked): the
// calculation stores its result tables only then.
bool ResultsSaveEnabled(const platform::AppSettings& dovraneSettings);

}  // namespace dovrane
