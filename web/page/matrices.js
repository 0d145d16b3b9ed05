// "Ver matrizes": the last run's matrices as HTML tables (a caption, headers for rows and
// columns, each cell named as assistive technology should tell it), a Copiar button per table
// that copies it as tab-separated text, "Copiar tudo" and "Fechar"; then the notes on where the
// run stopped and how far its digits can be trusted. The view is the core's
// (shell::MatricesViewAsJson); this only draws it.
'use strict';

const MatricesDialog = {
  dialog: null,

  // Creates the dialog; view() gives the core's view, copy(text) copies a text.
  init(view, copy) {
    this.view = view;
    this.copy = copy;
    this.dialog = Object.assign(document.createElement('dialog'), { id: 'Matrices' });
    this.dialog.setAttribute('aria-labelledby', 'MatricesCaption');
    document.body.append(this.dialog);
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.dialog.close();
      }
    });
  },

  button(text, onClick, label) {
    const button = Object.assign(document.createElement('button'), { type: 'button' });
    button.textContent = text;
    if (label) button.setAttribute('aria-label', label);
    button.addEventListener('click', onClick);
    return button;
  },

  table(grid) {
    const table = document.createElement('table');
    table.createCaption().textContent = grid.title;
    const head = table.createTHead().insertRow();
    head.append(document.createElement('td'));
    for (const column of grid.columns) {
      const th = Object.assign(document.createElement('th'), { scope: 'col' });
      th.textContent = column;
      head.append(th);
    }
    const body = table.createTBody();
    grid.rows.forEach((rowHeader, row) => {
      const tr = body.insertRow();
      const th = Object.assign(document.createElement('th'), { scope: 'row' });
      th.textContent = rowHeader;
      tr.append(th);
      grid.columns.forEach((_, column) => {
        const index = row * grid.columns.length + column;
        const td = tr.insertCell();
        td.textContent = grid.cells[index];
        td.setAttribute('aria-label', grid.names[index]);
      });
    });
    return table;
  },

  show() {
    const view = JSON.parse(this.view());
    const caption = Object.assign(document.createElement('div'),
                                  { className: 'caption', id: 'MatricesCaption' });
    caption.textContent = 'Matrizes da ultima execucao';
    const client = Object.assign(document.createElement('div'), { className: 'client' });
    for (const grid of view.grids) {
      const section = Object.assign(document.createElement('section'), { className: 'grid' });
      section.append(this.table(grid),
                     this.button('Copiar', () => this.copy(grid.tabSeparated), `Copiar ${grid.name}`));
      client.append(section);
    }
    for (const note of view.notes) {
      const p = Object.assign(document.createElement('p'), { className: 'note' });
      p.textContent = note;
      client.append(p);
    }
    const buttons = Object.assign(document.createElement('div'), { className: 'buttons' });
    const copyAll = this.button('Copiar tudo', () => this.copy(view.text));
    copyAll.id = 'MatricesCopyAll';
    buttons.append(copyAll, this.button('Fechar', () => this.dialog.close()));
    this.dialog.replaceChildren(caption, client, buttons);
    this.dialog.showModal();
    copyAll.focus();
  },
};
