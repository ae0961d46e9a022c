#pragma once

#include "halvren/data/program_values.h"
#include "halvren/data/records.h"

#include <QString>

namespace halvren {

// The open project: its records, change flags, current values and file paths. Owned by the shell and
// passed by reference to the calculation, the report and the drawings.
class Project {
public:
    explicit Project(ProgramEnvironment& environment) : env_(environment) {}

    ProgramEnvironment& Environment() { return env_; }
    const ProgramEnvironment& Environment() const { return env_; }
    const TableDatabase& Tables() const { return env_.tableDatabase; }

    ShaftInputData shaft;
    OptionSettings options;
    PlotPositions plotPositions;
    ControlData control;
    ChangeFlags flags;
    CurrentValues current;

    QString CurrentFilePath;
    QString WorkingCopyPath;
    bool IsNewFile = false;
    bool SiUnitDisplay = true;
    double SiFactor = 10;
    bool ReportBothUnits = false;

    // Sets the four records to zero/empty.
    void ResetProjectRecords();
    void ClearModifiedFlags() { flags = ChangeFlags{}; }
    bool IsDataModified() const { return flags.IsDataModified(); }
    // Copies the stored initial data into the current values (after an open and after each store).
    void CopyCurrentValues();
    // Copies the option values the shell keeps beside the options (after an open and after a store).
    void CopyOptionGlobals();

    // Fills the records from a data file (the working copy). Notes of a load that met more rows than
    // the records hold are returned (empty when none); failures to open or upgrade throw VbError.
    QStringList LoadDataFile(const QString& path);
    // Writes the records into a data file (the working copy), then records the sizes used in the
    // table database. Failures throw VbError.
    void SaveDataFile(const QString& path);

private:
    ProgramEnvironment& env_;
};

}  // namespace halvren
