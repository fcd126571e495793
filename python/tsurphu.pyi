"""The Tibetan lunisolar calendar, Tsurphu tradition (epoch 1852) and Phugpa."""
import datetime
from typing import Any, Iterator, Literal, Optional

Tradition = Literal["tsurphu", "phugpa"]
__version__: str

class RangeError(ValueError):
    """A day or Tibetan year outside the calendar's range."""

class DateError(ValueError):
    """A date that does not exist."""

class Day:
    """One civil day; its attributes are the keys of `tsurphu date --json`."""
    western: datetime.date
    weekday: str
    julian_day: int
    tibetan_year: int
    year_name: str
    rabjung: int
    rabjung_year: int
    month: int
    month_kind: str
    lunar_day: int
    day_kind: str
    omitted: list[int]
    mansion: Optional[str]
    yoga: Optional[str]
    karana: Optional[str]
    festival: Optional[str]
    notes: list[str]
    losar: bool
    month_name: str
    element_pair: Optional[str]
    day_animal: str
    trigram: str
    nine_number: int
    solar_element: str
    solar_animal: str
    chinese_mansion: str
    tradition: str
    royal_year: int
    bo: dict[str, Any]  # the Tibetan form of each name, and the whole date as "headline"
    def to_dict(self) -> dict[str, Any]:
        """The day as `tsurphu date --json` gives it."""
    def __getattr__(self, name: str) -> Any:
        """Any further key of the day's JSON."""

class LunarDay:
    """The civil days of one lunar day."""
    year: int
    month: int
    day: int
    kind: str
    omitted: bool
    days: list[Day]

class Month:
    """One month of a Tibetan year."""
    year: int
    month: int
    kind: str
    name: str
    first: datetime.date
    last: datetime.date

class DayIterator(Iterator[Day]):
    """The days of a span, in order."""
    def __iter__(self) -> "DayIterator": ...
    def __next__(self) -> Day: ...

def day_of(date: datetime.date, tradition: Tradition = "tsurphu") -> Day:
    """The civil day of a western date."""
def civil_days_of(year: int, month: int, day: int,
                  kind: Optional[Literal["intercalary", "delayed"]] = None,
                  tradition: Tradition = "tsurphu") -> list[LunarDay]:
    """The civil days of a lunar date."""
def months_of(year: int, tradition: Tradition = "tsurphu") -> list[Month]:
    """The months of a Tibetan year in calendar order."""
def new_year(year: int, tradition: Tradition = "tsurphu") -> Day:
    """The observed New Year of a Tibetan year: the civil day within which it begins."""
def days_between(start: datetime.date, end: datetime.date,
                 tradition: Tradition = "tsurphu") -> DayIterator:
    """The days from start to end inclusive."""
def year_name(year: int) -> str:
    """The name of a Tibetan year."""
def first_day(tradition: Tradition = "tsurphu") -> datetime.date:
    """The first civil day of the range."""
def last_day(tradition: Tradition = "tsurphu") -> datetime.date:
    """The last civil day of the range that datetime.date holds."""
def version() -> str:
    """The library's version."""
