/* Holds one bare token; its path differs from NAME.h only in case. */
a
