#pragma once

// Where a session reads its data tables from. The window keeps the rule that
// a table is read from disk afresh whenever a page is built; a batch caller
// that replays many configurations on the same tables reads each one once.

#include "core/TxtTable.h"

#include <QHash>
#include <QString>

class TDataTables
{
public:
    virtual ~TDataTables() = default;

    // The rows of DataPath + file, header line included. A file that cannot
    // be loaded raises EFileError naming it.
    virtual TTxtTable Load(const QString& file) = 0;
    // The same, but a failed load is shown through the installed load-error
    // reporter and gives an empty table, as TTxtTable::CreateFromFile does.
    virtual TTxtTable Create(const QString& file) = 0;
};

// Every table read from disk at every request.
class TDiskTables final : public TDataTables
{
public:
    TTxtTable Load(const QString& file) override;
    TTxtTable Create(const QString& file) override;
};

// Every table read from disk on its first request and kept: the tables as
// they were when first asked for, for as long as this object lives.
class TTablesReadOnce final : public TDataTables
{
public:
    TTxtTable Load(const QString& file) override;
    TTxtTable Create(const QString& file) override;
    // Forgets every table read, so that the next request reads it again.
    void Forget() { FTables.clear(); }

private:
    QHash<QString, TTxtTable> FTables;
};
