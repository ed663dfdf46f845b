"""Writes a copy of a KBH database with one table dropped, for the tests of
maischtakt-kbh that show each import reading only its own tables.

    python3 kbh_without_table.py SOURCE TABLE TARGET
"""

import shutil
import sqlite3
import sys


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    source, table, target = sys.argv[1:]
    shutil.copyfile(source, target)
    with sqlite3.connect(target) as db:
        # The name comes from the test's own list; quoted as an identifier.
        db.execute('DROP TABLE "%s"' % table.replace('"', '""'))
    return 0


if __name__ == "__main__":
    sys.exit(main())
