// SQLite belongs to the store's back end alone.
#include <sqlite3.h>
