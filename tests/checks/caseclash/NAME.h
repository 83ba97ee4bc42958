/* Holds one bare token; its path differs from Name.h only in case. */
b
