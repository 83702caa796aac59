/*
 * Both classes prepend DataPath to the file name; TDiskTables reads on every call, while
 * TTablesReadOnce keeps each table read in one hash keyed by file name and returns copies of it.
 */
#include "session/DataTables.h"

#include "core/KestroLib.h"

TTxtTable TDiskTables::Load(const QString& file)
{
    TTxtTable table;
    table.LoadFromFile(DataPath + file);
    return table;
}

TTxtTable TDiskTables::Create(const QString& file)
{
    return TTxtTable::CreateFromFile(DataPath + file);
}

TTxtTable TTablesReadOnce::Load(const QString& file)
{
    // Load and Create share one cache, so a table kept by one is returned by the other.
    if (const auto it = FTables.constFind(file); it != FTables.cend())
        return *it;
    TTxtTable table;
    table.LoadFromFile(DataPath + file);
    // Stored only once LoadFromFile has returned, so a load that raises caches nothing.
    FTables.insert(file, table);
    return table;
}

TTxtTable TTablesReadOnce::Create(const QString& file)
{
    if (const auto it = FTables.constFind(file); it != FTables.cend())
        return *it;
    bool loaded = false;
    TTxtTable table = TTxtTable::CreateFromFile(DataPath + file, &loaded);
    if (loaded)
        FTables.insert(file, table); // a failed load is reported again next time
    return table;
}
