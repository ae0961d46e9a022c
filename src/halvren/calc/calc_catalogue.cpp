/*
 * Fills one run's catalogue from the table database; only the vertical beams and H-sections are
 * read for the given member kind, and the three allowable stresses come back through one call.
 */
#include "halvren/calc/calc_session.h"

namespace halvren {

CalcCatalogue LoadCalcCatalogue(const TableDatabase& tables, std::int16_t memberKind)
{
    CalcCatalogue catalogue;
    tables.ReadPlateTable(catalogue.plates);
    tables.LoadReinforcementMembers(catalogue.reinforcement);
    tables.LoadVerticalBeamMembers(catalogue.verticalBeams, memberKind);
    tables.LoadHBeamMembers(catalogue.hSections, memberKind);
    tables.ReadAllowableStress(catalogue.SteelAllowable, catalogue.PlateAllowable, catalogue.ConcreteAllowable);
    return catalogue;
}

}  // namespace halvren
