"""The experience table: NextExp for levels 1..cap, the cap row marked by 0."""
from . import curve


def rows():
    return [{"Lv": lv, "NextExp": curve.next_exp(lv)} for lv in range(1, curve.LEVEL_CAP + 1)]
