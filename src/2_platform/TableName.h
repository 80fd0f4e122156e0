#pragma once
// Names of tables and indexes in SQL. Every table name passes the engine's
// naming rule and is quoted here; names that come from the user (chart
// archives, query tables) also pass the reserved-name check.
#include <string>
#include <string_view>

namespace orvandi {

// The engine's naming rule for tables, fields and indexes: 1 to 64
// characters, no leading blank, none of . ! ` [ ] and no control character.
bool isValidObjectName(std::string_view name);

// Names that are never a user's table: the six geographic tables (blanks
// around them and letter case aside), the engine's own "sqlite_" names and
// names holding "MSys" (the old engine's system tables, never listed).
bool isReservedTableName(std::string_view name);

// An identifier quoted for SQL, inner double quotes doubled.
std::string quoteIdentifier(std::string_view name);

// A table name checked against the naming rule and quoted; DbError 3125
// when the rule refuses it.
std::string quoteTableName(std::string_view name);

// The one gate for table names that come from the user: the naming rule and
// the reserved names; DbError 3125 on refusal. Returns the quoted name.
std::string quoteUserTableName(std::string_view name);

}  // namespace orvandi
