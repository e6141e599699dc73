#pragma once
// The qualification history of the certifications of 2012, which the 3.5 layouts did not keep under
// the current names: derived in the upgraded file once its certifications are in.

class MaintenanceView;

namespace db {
class Database;
}

// For every unit of `workDb`, its certifications of 2012 of the types "MI", "TI", "IC", "R" and
// "SELF": a move-in, transfer-in or initial certification is its own qualification (its date,
// where it has none yet, its income and household size); a recertification or self-certification
// takes the income and size of the same head of household's qualifying certification, on its
// qualification date where it has one, else the latest qualifying one before it (whose date it
// takes too). Shows one step per unit through `view`.
void mDeriveHistory(db::Database& workDb, MaintenanceView& view);
