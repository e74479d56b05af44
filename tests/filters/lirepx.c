/* Lists the records of a Paradox table with pxlib, the tests' independent
   reader: one line per record, "name=value" fields split by 0x1F; text as
   stored, numbers in decimal, nothing for a null value. */
#include <paradox.h>
#include <stdio.h>
#include <stdlib.h>

/* Returns 2 for a wrong argument count, 1 for a refused file or an unreadable record, and 0
   otherwise. A count line precedes the records, so callers must skip it. */
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    PX_boot();
    pxdoc_t* doc = PX_new();
    if (!doc || PX_open_file(doc, argv[1]) < 0) {
        fprintf(stderr, "pxlib refuses %s\n", argv[1]);
        return 1;
    }
    int nbChamps = PX_get_num_fields(doc);
    int nb = PX_get_num_records(doc);
    pxfield_t* champs = PX_get_fields(doc);
    int taille = 0;
    /* Fields lie end to end, so the sum of their lengths is the record size. */
    for (int i = 0; i < nbChamps; ++i) taille += champs[i].px_flen;
    char* tampon = malloc((size_t)taille + 1);
    printf("records=%d\n", nb);
    for (int r = 0; r < nb; ++r) {
        if (!PX_get_record(doc, r, tampon)) {
            fprintf(stderr, "record %d unreadable\n", r);
            return 1;
        }
        int pos = 0;
        for (int i = 0; i < nbChamps; ++i) {
            pxfield_t* c = &champs[i];
            char* p = tampon + pos;
            printf("%s%s=", i ? "\x1f" : "", c->px_fname);
            if (c->px_ftype == pxfAlpha) {
                char* v = NULL;
                /* A result above zero means a value; null and failure both leave nothing after the
                   equals sign. The text belongs to pxlib and is released with its own function. */
                if (PX_get_data_alpha(doc, p, c->px_flen, &v) > 0 && v) {
                    fputs(v, stdout);
                    doc->free(doc, v);
                }
            } else if (c->px_ftype == pxfShort) {
                short v;
                if (PX_get_data_short(doc, p, c->px_flen, &v) > 0) printf("%d", v);
            } else if (c->px_ftype == pxfLong) {
                long v;
                if (PX_get_data_long(doc, p, c->px_flen, &v) > 0) printf("%ld", v);
            }
            /* Moves on for every type, even one not printed such as a date, or the later fields
               would be read from the wrong place. */
            pos += c->px_flen;
        }
        printf("\n");
    }
    free(tampon);
    PX_close(doc);
    PX_delete(doc);
    PX_shutdown();
    return 0;
}
