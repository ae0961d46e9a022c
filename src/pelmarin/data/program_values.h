#pragma once

#include "common/data/data_file.h"

#include <QString>

#include <cstdint>

namespace pelmarin {

inline const common::ProgramDescription kProgram{
    QStringLiteral("Pelmarin"), QStringLiteral("仮設立坑図"), 2, 0, 1, common::FileCaption::FileNameThenTitle};
inline std::int32_t ProgramVersionNumber()
{
    return common::VersionNumber(kProgram);
}

inline const QString kTableDatabaseFileName = QStringLiteral("PelmarinTable.db");
inline const QString kBlankTemplateFileName = QStringLiteral("blank.ksdb");
inline const QString kNewDataFileName = QStringLiteral("NewData.ksd");
inline const QString kDataFileExtension = QStringLiteral("ksd");
inline const QString kWorkCopyPrefix = QStringLiteral("&ks");
inline const QString kRegistryBase = QStringLiteral("Software\\Vessor Products\\Pelmarin\\2.0\\");
// What the messages call a Pelmarin data file.
inline const QString kDataFileKind = QStringLiteral("仮設立坑図データ");

// Default of the data-file password setting. Never shown or logged.
inline constexpr const char* kDefaultDataFilePassword = "728PKSZ";

}  // namespace pelmarin
