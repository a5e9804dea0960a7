"""Checks that every line of a log of statements is a statement in SQL Server's dialect."""

import pathlib
import re
import sys

import sqlglot
from sqlglot import exp


def fault_of(statement):
    # The reader does not know WITH TIES.
    plain, ties = re.subn(r"(TOP \d+) WITH TIES", r"\1", statement)
    try:
        tree = sqlglot.parse_one(plain, read="tsql")
    except sqlglot.errors.SqlglotError as error:
        return str(error)
    if not isinstance(tree, (exp.Select, exp.Insert, exp.Update, exp.Delete)):
        return "Neither a query nor a write."

    # What the reader and the other two engines let pass, and SQL Server refuses.
    order = [term.this.sql().lower() for term in tree.args["order"].expressions] if tree.args.get("order") else []
    if ties and not order:
        return "WITH TIES needs an order."
    if len(set(order)) < len(order):
        return "A column is twice in the order."
    selected = [column.name.lower() for column in tree.expressions if isinstance(column, exp.Column)]
    if any(selected.count(term.strip('"')) > 1 for term in order):
        return "The order names, without its table, a column that is selected twice."
    if foreign := re.search(r"\|\||\b(LIMIT|NULLS|TRUE|FALSE|USING|RETURNING|FASTFIRSTROW)\b", statement, re.I):
        return f"SQL Server has no {foreign[0]}."
    return None


def main(log):
    statements = sorted(set(log.read_text("utf-8").splitlines())) if log.exists() else []
    faults = [f"{statement}\n    {fault}" for statement in statements if (fault := fault_of(statement))]
    print(*faults, f"{len(statements)} statements, {len(faults)} refused", sep="\n")
    return 0 if statements and not faults else 1


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
