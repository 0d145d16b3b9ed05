/* The console run done plainly in C, as the yardstick for lu-console as a whole process: answers
 * read with fgets and strtod, the system solved with LAPACK's dgesv, every number written with
 * printf("%.15g"); the report has the same lines as lu-console's. No checks beyond what the
 * benchmark's answers need. */

#include <stdio.h>
#include <stdlib.h>

#define MAX_ORDER 50

void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
            const int* ldb, int* info);

static double a[MAX_ORDER * MAX_ORDER]; /* column-major, as LAPACK wants it */
static double entered[MAX_ORDER * MAX_ORDER];
static double b[MAX_ORDER], enteredB[MAX_ORDER];
static int pivots[MAX_ORDER], rowOrder[MAX_ORDER];

static double ReadReal(void) {
    char line[256];
    if (!fgets(line, sizeof line, stdin)) exit(1);
    return strtod(line, NULL);
}

int main(void) {
    char line[256];
    int n, one = 1, info = 0;
    puts("Resolucao de sistemas lineares por Fatoracao LU");
    puts(" Forneca o numero de equacoes , tal que 0 < n < 51 ");
    if (!fgets(line, sizeof line, stdin)) return 1;
    n = atoi(line);
    if (n < 1 || n > MAX_ORDER) return 1;
    puts(" Forneca a matriz a ser fatorada (linha a linha)");
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) entered[j * n + i] = a[j * n + i] = ReadReal();
        puts(" ");
    }
    puts("Resolucao de sistemas lineares pela Fatoracao LU");
    puts(" Matriz fornecida ");
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) printf("%.15gx[%d]\n", entered[j * n + i], j + 1);
        puts("  ");
    }
    for (int i = 0; i < n; ++i) b[i] = enteredB[i] = ReadReal();
    dgesv_(&n, &one, a, &n, pivots, b, &n, &info);
    if (info != 0) {
        puts("Matriz Singular");
        return 0;
    }
    puts("Matrizes L e U");
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < i; ++c) printf("1\n%.15g\n \n", a[c * n + i]);
    }
    puts(" ");
    for (int i = 0; i < n; ++i) {
        puts("      ");
        for (int j = i; j < n; ++j) printf("%.15g\n  \n", a[j * n + i]);
    }
    puts(" Forneca o Vetor B ");
    puts(" Vetor B na Ordem Inicial");
    for (int i = 0; i < n; ++i) printf("%.15g  \n", enteredB[i]);
    puts(" ");
    for (int i = 0; i < n; ++i) rowOrder[i] = i;
    for (int i = 0; i < n; ++i) { /* LAPACK's interchanges, applied in order */
        const int p = pivots[i] - 1, kept = rowOrder[i];
        rowOrder[i] = rowOrder[p];
        rowOrder[p] = kept;
    }
    puts(" Vetor B Reordenado");
    for (int i = 0; i < n; ++i) printf("%.15g  \n", enteredB[rowOrder[i]]);
    puts("  ");
    puts("Raizes Calculadas");
    for (int j = 0; j < n; ++j) printf("x[%d] = %.15g \n \n", j + 1, b[j]);
    return 0;
}
