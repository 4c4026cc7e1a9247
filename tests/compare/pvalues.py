#!/usr/bin/env python3
"""Independent p-values of two-sample tests, for checking the program's statistics.

Reads a JSON list of [first, second] sample pairs on standard input and prints a JSON list of
[t, u] both-tails p-values: Student's t-test with pooled variance (statistics module for the
moments, the regularised incomplete beta function by its continued fraction for the t
distribution) and the exact Mann-Whitney U test (counting rank arrangements; samples without ties).
"""
import json
import math
import statistics
import sys
from functools import lru_cache


def betacf(a, b, x):
    tiny = 1e-300
    qab, qap, qam = a + b, a + 1.0, a - 1.0
    c, d = 1.0, 1.0 - qab * x / qap
    d = 1.0 / (d if abs(d) > tiny else tiny)
    h = d
    for m in range(1, 1000):
        m2 = 2 * m
        aa = m * (b - m) * x / ((qam + m2) * (a + m2))
        d = 1.0 + aa * d
        d = 1.0 / (d if abs(d) > tiny else tiny)
        c = 1.0 + aa / c
        c = c if abs(c) > tiny else tiny
        h *= d * c
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2))
        d = 1.0 + aa * d
        d = 1.0 / (d if abs(d) > tiny else tiny)
        c = 1.0 + aa / c
        c = c if abs(c) > tiny else tiny
        delta = d * c
        h *= delta
        if abs(delta - 1.0) < 1e-15:
            break
    return h


def betai(a, b, x):
    if x <= 0.0:
        return 0.0
    if x >= 1.0:
        return 1.0
    front = math.exp(math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b) + a * math.log(x) + b * math.log(1.0 - x))
    if x < (a + 1.0) / (a + b + 2.0):
        return front * betacf(a, b, x) / a
    return 1.0 - front * betacf(b, a, 1.0 - x) / b


def t_test(x, y):
    n, m = len(x), len(y)
    df = n + m - 2
    pooled = ((n - 1) * statistics.variance(x) + (m - 1) * statistics.variance(y)) / df
    t = (statistics.mean(x) - statistics.mean(y)) / math.sqrt(pooled * (1.0 / n + 1.0 / m))
    return betai(df / 2.0, 0.5, df / (df + t * t))


def mann_whitney(x, y):
    n, m = len(x), len(y)
    u = sum(1 for a in x for b in y if a > b)

    @lru_cache(maxsize=None)
    def ways(i, j, k):
        if k < 0:
            return 0
        if i == 0 or j == 0:
            return 1 if k == 0 else 0
        return ways(i - 1, j, k - j) + ways(i, j - 1, k)

    total = math.comb(n + m, n)
    low = sum(ways(n, m, k) for k in range(0, u + 1)) / total
    high = sum(ways(n, m, k) for k in range(u, n * m + 1)) / total
    return min(1.0, 2.0 * min(low, high))


pairs = json.load(sys.stdin)
print(json.dumps([[t_test(x, y), mann_whitney(x, y)] for x, y in pairs]))
