/* SPDX-License-Identifier: MIT */
/* TSURPHU_API marks what libtsurphu exports: the functions of the C
   interface (tsurphu.h) and of the C++ library (calendar.h), and the
   library's exception classes (their type information, virtual tables and
   destructors, so that a program catches them by type).  The library is
   built with every other name hidden (-fvisibility=hidden); a program that
   includes the headers sees the mark as a plain declaration.  C99 and
   C++. */
#ifndef TSURPHU_EXPORT_H
#define TSURPHU_EXPORT_H

#if defined(__GNUC__) || defined(__clang__)
#define TSURPHU_API __attribute__((visibility("default")))
#else
#define TSURPHU_API
#endif

#endif /* TSURPHU_EXPORT_H */
