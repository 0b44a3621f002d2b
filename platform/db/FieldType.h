/*
 * Column value kinds for fields, and the two supported database backends.
 */
#pragma once

namespace db {

enum class FieldType { Unknown, String, Integer, Float, DateTime, Memo, Blob };

enum class Backend { Sqlite, Postgres };

}  // namespace db
